#pragma once
// A test double of UiServices: records what the program told the user and answers its
// questions from queues filled by the test. Nothing blocks.
#include "platform/UiServices.h"

#include <QList>
#include <QPagedPaintDevice>
#include <deque>
#include <optional>

namespace dy {

class ScriptedUiServices : public UiServices {
public:
    // What happened.
    QStringList messages;   // message box texts, in order
    QStringList laterWords; // the texts of the words that came later, in order
    int beeps = 0;
    QStringList modalsShown; // dialog names, in order
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QStringList colorPrompts;
    QList<QUrl> urlsOpened;
    QList<int> printerRequests; // the maximum resolution of each print request

    bool desktopOpensUrls = true; // false: as a desktop without xdg-open
    // The `failure` of each URL taken: what its launcher's ending with an error tells later.
    QStringList launcherFailures;

    // Queued answers, taken front first. A modal dialog with no queued answer is closed
    // without a button (its cancel answer); a file dialog with no queued path is cancelled;
    // a colour picker with no queued colour is cancelled.
    void queueModal(const QString& dialogName, ModalAnswer answer);
    void queueOpenFile(const QString& path) { openPaths_.push_back(path); }
    void queueSaveFile(const QString& path) { savePaths_.push_back(path); }
    void queueColor(Color c) { colors_.push_back(c); }
    // A printer the next print request gets (null: the user cancels).
    void queuePrinter(std::unique_ptr<QPagedPaintDevice> device) {
        printers_.push_back(std::move(device));
    }

    // Called for each message box, after it is recorded (for tests that act meanwhile).
    std::function<void(const QString&)> onMessage;
    // Called for each word that comes later, with the window it stands in front of, before the
    // coach closes it (he does at once).
    std::function<void(const QString&, QWidget*)> onLaterWord;
    // Called for each modal dialog, by name, before it is answered.
    std::function<void(const QString&)> onModal;

    void messageBox(const QString& text) override;
    void beep() override { ++beeps; }
    ModalAnswer runModal(const ModalDialog& dialog) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    bool selectColor(Color& color, const QString& prompt) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(int maxDpi) override;
    void openUrl(const QUrl& url, const QString& failure) override {
        urlsOpened.append(url);
        if (desktopOpensUrls) {
            launcherFailures.append(failure);
        } else if (!failure.isEmpty()) {
            beep();
            messageBox(failure);
        }
    }
    void showLaterWord(LaterWordPass pass, const QString& text, QWidget* window,
                       std::function<void()> closed) override;

    // True when every queued answer was used.
    bool allAnswersUsed() const;

private:
    struct Queued {
        QString dialog;
        ModalAnswer answer;
    };
    std::deque<Queued> modals_;
    std::deque<QString> openPaths_;
    std::deque<QString> savePaths_;
    std::deque<Color> colors_;
    std::deque<std::unique_ptr<QPagedPaintDevice>> printers_;
};

} // namespace dy
