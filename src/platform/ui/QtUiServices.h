#pragma once
// The UiServices of the running program: Qt's message box, file dialogs and colour
// dialog, the desktop's beep and browser.
#include "platform/UiServices.h"

namespace dy {

class QtUiServices : public UiServices {
public:
    void messageBox(const QString& text) override;
    void beep() override;
    ModalAnswer runModal(const ModalDialog& dialog) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    bool selectColor(Color& color, const QString& prompt) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(int maxDpi) override;
    void openUrl(const QUrl& url, std::function<void()> failed) override;
};

} // namespace dy
