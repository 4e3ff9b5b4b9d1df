#pragma once
// What the roster and list windows share: popup refills, the one-entry-a-line texts
// (carriage returns in the program, line feeds in the text areas) and the catch of the
// three failures with their "<operation> <kind>" message.
#include "platform/Failures.h"
#include "platform/UiServices.h"

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <QStringList>

namespace dy {

// Empties the popup and adds the rows while its change notice is held back, then chooses
// `select` (when it is a row), which raises exactly one change notice.
void refillPopup(QComboBox& popup, const QStringList& rows, int select);

// A field's text in the program's form (CR line ends) and back (LF for the text area).
QString fromTextArea(const QString& shown);
QString toTextArea(const QString& text);

// The entries of a text: trailing carriage returns removed, then split at every carriage
// return; an empty text has no entries.
QString withoutTrailingReturns(QString text);
QStringList entriesOf(const QString& text);
// The entries written one a line, each ended by a carriage return.
QString linesOf(const QStringList& entries);

// A floating tool window of the label lists: not modal, centred on the main screen when
// it opens, Return presses its default button and Escape does nothing.
class ListToolWindow : public QDialog {
public:
    ListToolWindow(const char* name, const char* title, int width, int height, bool closeBox);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Runs f; a failure of the three kinds shows "<operation> <kind>" and ends f.
template <typename F> void catchFailures(const char* operation, F&& f) {
    try {
        f();
    } catch (const Failure& e) {
        ui().messageBox(failureMessage(QString::fromLatin1(operation), e.kind()));
    }
}

} // namespace dy
