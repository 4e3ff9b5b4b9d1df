#include "platform/ui/QtUiServices.h"

#include "platform/DesktopLaunch.h"
#include "platform/ui/LaterWordWindow.h"
#include "platform/ui/SmallWindows.h"
#include "platform/ui/WhenFree.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace dy {
namespace {

// xdg-open with no program for a folder ends with 3 within 2.5-6 s on two cores kept busy
// (7-11 s on a machine loaded five times over), for an address within 1.5 s. The answer time
// is twice the first and no longer: a file manager that xdg-open runs in the foreground may
// end with an error when the coach closes it, and that is no failure.
constexpr std::chrono::seconds kLauncherAnswerTime{12};

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent(), request.title, request.folder);
    letChooseOwnFocus(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    if (!request.nameFilters.isEmpty()) dialog.setNameFilters(request.nameFilters);
    if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
    if (!request.prompt.isEmpty()) dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    return mode == QFileDialog::AcceptSave
               ? withDefaultSuffix(chosen.first(), request.defaultSuffix)
               : chosen.first();
}

// Qt's print dialog for CUPS offers a page range ("Pages from ... to", "Pages") and a page
// set (odd or even) even with the range switched off, for the scheduler to pick pages. The
// drawing is one page: they are hidden each time the dialog shows (its showing makes them
// visible again). printPage still refuses a choice without the page, should Qt rename them.
class OnePageDialog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo"})
                if (auto* w = watched->findChild<QWidget*>(QLatin1String(name))) w->hide();
        }
        return false;
    }
};

} // namespace

void QtUiServices::messageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    dialogParent());
    letChooseOwnFocus(box);
    box.exec();
}

void QtUiServices::beep() {
    QApplication::beep();
}

ModalAnswer QtUiServices::runModal(const ModalDialog& dialog) {
    ModalAnswer answer = dialog.cancel; // reset before it is shown
    if (dialog.show) dialog.show(answer);
    return answer;
}

QString QtUiServices::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtUiServices::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

bool QtUiServices::selectColor(Color& color, const QString& prompt) {
    QColorDialog dialog(color.toQColor(), dialogParent());
    if (!prompt.isEmpty()) dialog.setWindowTitle(prompt);
    letChooseOwnFocus(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return false;
    color = Color::fromQColor(chosen);
    return true;
}

std::unique_ptr<QPagedPaintDevice> QtUiServices::choosePrinter(int maxDpi) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(maxDpi);
    QPageSetupDialog setup(printer.get(), dialogParent());
    letChooseOwnFocus(setup);
    if (setup.exec() != QDialog::Accepted) return nullptr;
    QPrintDialog print(printer.get(), dialogParent());
    letChooseOwnFocus(print);
    print.setOption(QAbstractPrintDialog::PrintSelection, false);
    print.setOption(QAbstractPrintDialog::PrintPageRange, false);
    print.setMinMax(1, 1);
    OnePageDialog onePage;
    print.installEventFilter(&onePage);
    if (print.exec() != QDialog::Accepted) return nullptr;
    // A printer that cannot print at maxDpi keeps the resolution it has.
    if (printer->resolution() > maxDpi) printer->setResolution(maxDpi);
    return printer;
}

// xdg-open is started and watched, never waited for: the menu returns at once, and xdg-open
// may run a file manager in the foreground until the coach closes it. xdg-open that finds no
// program for the address (status 3), or whose program fails (4), ends within seconds, so an
// error within kLauncherAnswerTime is told as the desktop having no launcher; one still
// running then took the address, however it ends later. Told later, the failure is a word that
// comes later (tellLater). Without xdg-open, Qt's own guesses (a browser by name).
void QtUiServices::openUrl(const QUrl& url, const QString& failure) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    std::function<void()> failedLater;
    if (!failure.isEmpty())
        failedLater = [failure] { tellLater("launcher failed", {failure, nullptr, true, {}}); };
    const bool started = xdgOpen.isEmpty()
                             ? QDesktopServices::openUrl(url)
                             : startLauncher(xdgOpen, {QString::fromLatin1(url.toEncoded())},
                                             kLauncherAnswerTime, failedLater);
    if (!started && !failure.isEmpty()) {
        beep();
        messageBox(failure);
    }
}

void QtUiServices::showLaterWord(LaterWordPass pass, const QString& text, QWidget* window,
                                 std::function<void()> closed) {
    showLaterWordWindow(pass, text, window, std::move(closed));
}

} // namespace dy
