#pragma once
// Everything that asks or tells the user something goes through this interface: message
// boxes, the beep, modal dialogs and their answers, file dialogs, the colour picker and
// opening a web address, and a word that comes later. The program installs the Qt
// implementation; tests install ScriptedUiServices, so no test ever blocks on a real dialog.
#include "platform/Color.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QPagedPaintDevice;
class QWidget;
#include <functional>
#include <memory>

namespace dy {

// What a modal dialog hands back: a code and an optional text.
struct ModalAnswer {
    int code = 0;
    QString text;
    bool operator==(const ModalAnswer&) const = default;
};

// A modal dialog of the program. Its buttons write the answer; the answer is set to
// `cancel` before the dialog is shown, so closing it without a button gives cancel and
// never an earlier answer.
struct ModalDialog {
    QString name;       // which dialog ("SaveDoc", ...)
    ModalAnswer cancel; // the answer when the dialog is closed without a button
    // Shows the dialog modally and returns when it is closed; the buttons write `answer`.
    std::function<void(ModalAnswer& answer)> show;
};

struct FileDialogRequest {
    QString title;
    QString prompt;          // the dialog's label, where the platform shows one
    QString folder;          // where the dialog starts; empty for the platform's choice
    QString suggestedName;   // save dialogs
    QStringList nameFilters; // "Drillyard (*.dy *.dyx)"
    QString defaultSuffix;   // save dialogs: added to a chosen name without one ("dyx")
};

// The path with ".suffix" added when its file name has no suffix of its own; unchanged
// when suffix is empty.
QString withDefaultSuffix(const QString& path, const QString& suffix);

// What alone lets a word that comes later be shown: only tellLater (platform/ui/WhenFree.h),
// once the coach is there to read it, can make one; it is handed on to what shows the word.
class LaterWordPass {
    LaterWordPass() = default;
    friend class LaterWords;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message box with an OK button.
    virtual void messageBox(const QString& text) = 0;
    virtual void beep() = 0;
    // Shows a modal dialog and returns its answer.
    virtual ModalAnswer runModal(const ModalDialog& dialog) = 0;
    // The chosen file's path; empty when the user cancelled. A save dialog's path carries
    // the request's default suffix when the chosen name had none.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    // Page setup, then the print dialog, for a printer of at most maxDpi dots per inch. The
    // device to paint the page on (the caller owns it and ends the job by deleting it);
    // null when the user cancelled either dialog.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(int maxDpi) = 0;
    // True with the chosen colour in `color` when the user confirmed; false leaves it.
    virtual bool selectColor(Color& color, const QString& prompt) = 0;
    // Hands a web address to the user's browser, a local folder to the file browser, and
    // returns at once. When the desktop does not take it, a beep and `failure` (nothing when
    // empty): at once in a message box when it has no program for it (no xdg-open) or that
    // one cannot start, later (a word that comes later, tellLater) when that one ends with an
    // error.
    virtual void openUrl(const QUrl& url, const QString& failure) = 0;

    // Shows a word that comes later than the coach's own act: it takes neither the keyboard
    // nor the program, stands in front of `window` (null: no window of the program's) and
    // stays until the coach closes it; `closed` (may be empty) runs then.
    virtual void showLaterWord(LaterWordPass pass, const QString& text, QWidget* window,
                               std::function<void()> closed) = 0;
};

// The services in use. Until one is installed, a silent fallback answers: messages go
// to stderr, dialogs are cancelled.
UiServices& ui();

// Installs the services (null restores the fallback). Returns the previous ones.
std::shared_ptr<UiServices> installUiServices(std::shared_ptr<UiServices> services);

} // namespace dy
