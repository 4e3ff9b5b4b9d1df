/*
 * Builds the modal "Edit Textblock" dialog and installs the window layer's ShapeEditors. The
 * dialog shows the text with LF line ends and all of it selected. OK converts back to CR and
 * writes into the caller's answer, while Cancel writes nothing. WindowShapeEditors routes the
 * shape layer's requests: showTextDialog runs this dialog, editLabel hands off to editMarkerLabel,
 * and drawingChanged calls the main window's callback.
 */
#include "windows/askTextDialog.h"

#include "platform/ui/PlainTextPaste.h"
#include "shapes/ShapeEditors.h"
#include "windows/MarkerEdit.h"

#include <QPushButton>

namespace dy {

askTextDialog::askTextDialog(const QString& text, ModalAnswer& answer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), answer_(answer) {
    setWindowTitle(QStringLiteral("Edit Textblock"));
    setModal(true);
    setFixedSize(300, 167);

    editField_ = new MultiLineField(this);
    editField_->setObjectName(QStringLiteral("EditField1"));
    editField_->setGeometry(12, 14, 276, 107);
    editField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus instead of inserting a tab character.
    editField_->setTabChangesFocus(true);
    editField_->setPlainText(toEditorText(text));
    // With everything selected, typing replaces the whole text.
    editField_->selectAll();

    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(117, 136, 69, 20);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(206, 136, 69, 20);
    okButton_->setDefault(true);

    setTabOrder(editField_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    editField_->setFocus();

    connect(okButton_, &QPushButton::clicked, this, [this] { okButton_Action(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelButton_Action(); });
}

QString askTextDialog::toEditorText(const QString& text) {
    QString t = text;
    // CRLF is replaced first so each pair becomes one LF. For "a\r\nb" this gives "a\nb"; doing
    // the lone-CR step first would give "a\n\nb".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString askTextDialog::fromEditorText(const QString& text) {
    QString t = text;
    // Every LF becomes CR, so "a\r\nb" shown and then confirmed comes back as "a\rb".
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

void askTextDialog::okButton_Action() {
    answer_ = ModalAnswer{kTextDialogOK, fromEditorText(editField_->toPlainText())};
    accept();
}

void askTextDialog::cancelButton_Action() {
    // Nothing is written, so the answer keeps whatever the caller seeded.
    reject();
}

namespace {

class WindowShapeEditors : public ShapeEditors {
public:
    explicit WindowShapeEditors(std::function<void()> changed) : changed_(std::move(changed)) {}

    // "Edit Marker": Okay writes into the object handed over and records the change.
    void editLabel(shapeClass& object, const QString& label, int selLength) override {
        // The marker editor reports a change through drawingChanged, so an empty callback is
        // tolerated there too.
        editMarkerLabel(object, label, selLength, [this] { drawingChanged(); });
    }

    void showTextDialog(const QString& text, ModalAnswer& answer) override {
        // The dialog has no parent and is shown modally by exec().
        askTextDialog dialog(text, answer);
        dialog.exec();
    }

    void drawingChanged() override {
        // An empty std::function is skipped instead of being called.
        if (changed_) changed_();
    }

private:
    std::function<void()> changed_;
};

} // namespace

void installWindowShapeEditors(std::function<void()> drawingChanged) {
    // The installed editors own the callback from here on.
    installShapeEditors(std::make_shared<WindowShapeEditors>(std::move(drawingChanged)));
}

} // namespace dy
