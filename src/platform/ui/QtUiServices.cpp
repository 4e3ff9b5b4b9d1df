#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace dy {
namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent(), request.title, request.folder);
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

} // namespace

void QtUiServices::messageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    dialogParent());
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
    const QColor chosen = QColorDialog::getColor(color.toQColor(), dialogParent(), prompt);
    if (!chosen.isValid()) return false;
    color = Color::fromQColor(chosen);
    return true;
}

std::unique_ptr<QPagedPaintDevice> QtUiServices::choosePrinter(int maxDpi) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(maxDpi);
    QPageSetupDialog setup(printer.get(), dialogParent());
    if (setup.exec() != QDialog::Accepted) return nullptr;
    QPrintDialog print(printer.get(), dialogParent());
    print.setOption(QAbstractPrintDialog::PrintSelection, false);
    print.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (print.exec() != QDialog::Accepted) return nullptr;
    // A printer that cannot print at maxDpi keeps the resolution it has.
    if (printer->resolution() > maxDpi) printer->setResolution(maxDpi);
    return printer;
}

bool QtUiServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace dy
