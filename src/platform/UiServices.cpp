/*
 * Keeps the services in use in one function-local shared pointer, which starts as a fallback that
 * logs messages through qWarning and cancels or declines every dialog. installUiServices replaces
 * it and returns the previous services, so a caller can put them back later.
 */
#include "platform/UiServices.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QtGlobal>

namespace dy {
namespace {

class FallbackUiServices : public UiServices {
public:
    void messageBox(const QString& text) override { qWarning("%s", qPrintable(text)); }
    void beep() override {}
    ModalAnswer runModal(const ModalDialog& dialog) override { return dialog.cancel; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    std::unique_ptr<QPagedPaintDevice> choosePrinter(int) override { return nullptr; }
    bool selectColor(Color&, const QString&) override { return false; }
    void openUrl(const QUrl&, const QString& failure) override {
        if (!failure.isEmpty()) messageBox(failure);
    }
    // Nothing stays on screen here, so closed runs right after the logged message.
    void showLaterWord(LaterWordPass, const QString& text, QWidget*,
                       std::function<void()> closed) override {
        messageBox(text);
        if (closed) closed();
    }
};

std::shared_ptr<UiServices>& slot() {
    static std::shared_ptr<UiServices> s = std::make_shared<FallbackUiServices>();
    return s;
}

} // namespace

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty()) return path;
    // A name that already has a suffix keeps it: "a.txt" with "dyx" stays "a.txt", while "a"
    // becomes "a.dyx".
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix;
}

UiServices& ui() {
    return *slot();
}

std::shared_ptr<UiServices> installUiServices(std::shared_ptr<UiServices> services) {
    // Copied before the slot is overwritten, so the old services live on in the returned pointer.
    auto old = slot();
    slot() = services ? std::move(services) : std::make_shared<FallbackUiServices>();
    return old;
}

} // namespace dy
