#pragma once
// "Custom Font Size": adds a size of the user's own to the text panel's size popup, in
// numeric order, and chooses it. A floating window that does not block the main window.
#include "shapes/PreferencesModule.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dy {

class Window3 : public QWidget {
    Q_OBJECT
public:
    // The dialog; created (and opened) when there is none.
    static Window3& instance();
    static Window3* existing();
    // Size > Custom...: the dialog, made when there is none, in front with the keys in its
    // size field, also when the coach had moved them on to a button.
    static void open();

    QLabel* StaticText1() const { return label_; }
    QLineEdit* EditField1() const { return field_; }
    QPushButton* PushButton1() const { return okay_; }
    QPushButton* PushButton2() const { return cancel_; }

    // "Okay": inserts the typed size before the first listed size not smaller than it and
    // chooses it; a size below 1 or above the document's limit is refused with a beep, and
    // an empty field is Cancel.
    void PushButton1_Action();
    // "Cancel": closes; the popup goes back to the size chosen before "Custom...".
    void PushButton2_Action();

    static constexpr double kMinFontSize = kMinTextSize;
    static constexpr double kMaxFontSize = kMaxTextSize;

protected:
    // Every close: the main window is no longer held, and a popup still on "Custom..."
    // goes back to the size chosen before.
    void closeEvent(QCloseEvent* e) override;

private:
    Window3();
    void Event_Open();

    QLabel* label_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

inline Window3& window3() {
    return Window3::instance();
}

} // namespace dy
