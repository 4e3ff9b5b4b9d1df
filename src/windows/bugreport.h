#pragma once
// "Bug Report": three answers, up to three dropped screenshots and an e-mail address sent
// as one bugreports row. A stored row says thanks and closes the form; a failure keeps
// everything. Closing it by any means shows the floating windows again.
#include "controls/screenshotwell.h"
#include "windows/FeedbackSend.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace dy {

class TextArea;

class bugreport : public QWidget {
    Q_OBJECT
public:
    static bugreport& instance();
    static bugreport* existing();

    TextArea* EditField2() const { return action_; }
    TextArea* EditField3() const { return sequence_; }
    TextArea* EditField4() const { return result_; }
    QLineEdit* EditField5() const { return email_; }
    QPushButton* PushButton1() const { return submit_; } // Submit
    QPushButton* PushButton2() const { return cancel_; } // Cancel
    screenshotwell* IWell(int index) const { return wells_.at(index); }

    void PushButton1_Action();
    void PushButton2_Action();
    void EditField4_GotFocus();
    void IWell_DropObject(int index, const DropItem& item);
    bool sending() const { return sending_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bugreport();
    void Event_Open();
    void IWell_Open(screenshotwell& well);
    void sent(const SendResult& result);
    static QString answerText(const SendResult& result);
    template <class Form> friend void sendFromForm(Form&, const char*, const QString&, FeedbackRow);

    TextArea* action_ = nullptr;
    TextArea* sequence_ = nullptr;
    TextArea* result_ = nullptr;
    QLineEdit* email_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::array<screenshotwell*, 3> wells_{};
    bool sending_ = false;
};

// The hint in "What was the result?".
inline const char* const kBugResultHint = "Please include as much about the error as possible.";

} // namespace dy
