#pragma once
// What the roster and list windows share: popup refills, the one-entry-a-line texts and
// the list tool window (the text conversions and the failure catch are WindowText's).
#include "windows/WindowText.h"

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <QStringList>

namespace dy {

// Empties the popup and adds the rows while its change notice is held back, then chooses
// `select` (when it is a row), which raises exactly one change notice. `data`, when given,
// holds each row's item data.
void refillPopup(QComboBox& popup, const QStringList& rows, int select,
                 const QVariantList& data = {});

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

} // namespace dy
