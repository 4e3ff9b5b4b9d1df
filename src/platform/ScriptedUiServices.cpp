/*
 * A test double that appends each call to public lists and fires an optional hook. It answers from
 * FIFO queues filled by the test; an empty queue yields the cancel answer, an empty path, false or
 * null. allAnswersUsed reports whether all five queues were drained.
 */
#include "platform/ScriptedUiServices.h"

namespace dy {

void ScriptedUiServices::queueModal(const QString& dialogName, ModalAnswer answer) {
    modals_.push_back({dialogName, std::move(answer)});
}

void ScriptedUiServices::messageBox(const QString& text) {
    messages.append(text);
    if (onMessage) onMessage(text);
}

void ScriptedUiServices::showLaterWord(LaterWordPass, const QString& text, QWidget* window,
                                       std::function<void()> closed) {
    laterWords.append(text);
    // The hook runs before `closed`, and `closed` is called synchronously, so the caller sees the
    // word closed before showLaterWord returns.
    if (onLaterWord) onLaterWord(text, window);
    if (closed) closed();
}

ModalAnswer ScriptedUiServices::runModal(const ModalDialog& dialog) {
    modalsShown.append(dialog.name);
    if (onModal) onModal(dialog.name);
    // The first queued entry whose name matches case-insensitively is taken and removed; entries
    // for other dialogs are skipped and keep their order.
    ModalAnswer answer = dialog.cancel; // reset before it is shown
    for (auto it = modals_.begin(); it != modals_.end(); ++it) {
        if (it->dialog.compare(dialog.name, Qt::CaseInsensitive) == 0) {
            answer = it->answer;
            modals_.erase(it);
            break;
        }
    }
    return answer;
}

QString ScriptedUiServices::openFile(const FileDialogRequest& request) {
    openRequests.append(request);
    // An empty string stands for a cancelled dialog.
    if (openPaths_.empty()) return {};
    QString p = openPaths_.front();
    openPaths_.pop_front();
    return p;
}

QString ScriptedUiServices::saveFile(const FileDialogRequest& request) {
    saveRequests.append(request);
    if (savePaths_.empty()) return {};
    QString p = savePaths_.front();
    savePaths_.pop_front();
    // The queued path is passed through withDefaultSuffix with the request's default suffix, as a
    // real dialog's result would be.
    return withDefaultSuffix(p, request.defaultSuffix);
}

std::unique_ptr<QPagedPaintDevice> ScriptedUiServices::choosePrinter(int maxDpi) {
    // The request is recorded even when no printer is queued; the null returned then means the
    // user cancelled.
    printerRequests.append(maxDpi);
    if (printers_.empty()) return nullptr;
    std::unique_ptr<QPagedPaintDevice> device = std::move(printers_.front());
    printers_.pop_front();
    return device;
}

bool ScriptedUiServices::selectColor(Color& color, const QString& prompt) {
    colorPrompts.append(prompt);
    // On false, `color` is left as the caller passed it.
    if (colors_.empty()) return false;
    color = colors_.front();
    colors_.pop_front();
    return true;
}

bool ScriptedUiServices::allAnswersUsed() const {
    return modals_.empty() && openPaths_.empty() && savePaths_.empty() && colors_.empty() &&
           printers_.empty();
}

} // namespace dy
