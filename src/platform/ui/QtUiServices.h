#pragma once
// The UiServices of the running program: Qt's message box, file dialogs and colour
// dialog, the desktop's beep and browser, the window of a word that comes later.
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
    void openUrl(const QUrl& url, const QString& failure) override;
    void showLaterWord(LaterWordPass pass, const QString& text, QWidget* window,
                       std::function<void()> closed) override;
};

} // namespace dy
