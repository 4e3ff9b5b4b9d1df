#pragma once
// "Feature Request": a description and an e-mail address sent as one featreqs row. A
// stored row closes the window without a message; a failure keeps everything typed.
// Closing it by any means shows the floating windows again.
#include "windows/FeedbackSend.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dy {

class TextArea;

class FeatureRequest : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first use; destroyed when it closes.
    static FeatureRequest& instance();
    static FeatureRequest* existing();

    TextArea* EditField1() const { return description_; }
    QLineEdit* EditField2() const { return email_; }
    QPushButton* PushButton1() const { return cancel_; } // Cancel
    QPushButton* PushButton2() const { return submit_; } // Submit

    void PushButton1_Action();
    void PushButton2_Action();
    bool sending() const { return sending_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FeatureRequest();
    void sent(const SendResult& result);
    static QString answerText(const SendResult& result);
    template <class Form> friend void sendFromForm(Form&, const char*, const QString&, FeedbackRow);

    TextArea* description_ = nullptr;
    QLineEdit* email_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* submit_ = nullptr;
    bool sending_ = false;
};

} // namespace dy
