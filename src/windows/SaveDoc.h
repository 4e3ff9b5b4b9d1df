#pragma once
// "Save Document": the modal dialog shown before a command discards a drawing that holds
// objects. Its three buttons write the answer (1 Save, 2 Cancel, 3 Don't Save) and close
// it; it saves nothing itself. The answer starts at Cancel, so its close box answers 2;
// Return presses Save, the default button; Escape does nothing.
#include "platform/UiServices.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace dy {

class SaveDoc : public QDialog {
public:
    explicit SaveDoc(ModalAnswer& answer, QWidget* parent = nullptr);

    static constexpr int kWidth = 402;
    static constexpr int kHeight = 162;
    static constexpr int kSave = 1;
    static constexpr int kCancel = 2;
    static constexpr int kDontSave = 3;

    // The dialog as the user services show it: named "SaveDoc", closed without a button
    // it answers Cancel.
    static ModalDialog modalDialog();

    QLabel* StaticText1() const { return staticText1_; }
    QWidget* Canvas1() const { return canvas1_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }
    QPushButton* PushButton3() const { return pushButton3_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answerWith(int code);

    ModalAnswer& answer_;
    QLabel* staticText1_ = nullptr;
    QWidget* canvas1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QPushButton* pushButton3_ = nullptr;
};

} // namespace dy
