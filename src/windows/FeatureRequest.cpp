/*
 * A single top-level Feature Request form with a plain-text description and an optional email,
 * sent as a feedback row under "featreqs" through sendFromForm. Submit sets sending_ and disables
 * itself, so further clicks send nothing until sent() runs with the result. sent() enables the
 * button again, then closes the form when the request was stored or tells the failure through
 * tellLater. The form deletes itself when closed, and an accepted close shows the floating windows
 * again.
 */
#include "windows/FeatureRequest.h"

#include "controls/TextControls.h"
#include "platform/EventGuard.h"
#include "platform/SoleWindow.h"
#include "platform/ui/FloatingWindows.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/WhenFree.h"
#include "windows/FormSend.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {
namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect r, int size) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    applyTextFont(*l, QStringLiteral("System"), size);
    return l;
}

} // namespace

// Made parentless on the first call; while soleWindow holds it, later calls return the same form.
FeatureRequest& FeatureRequest::instance() {
    if (!soleWindow<FeatureRequest>()) soleWindow<FeatureRequest>() = new FeatureRequest;
    return *soleWindow<FeatureRequest>();
}

FeatureRequest* FeatureRequest::existing() {
    return soleWindow<FeatureRequest>();
}

// A parentless window with its own title, close and minimize buttons.
FeatureRequest::FeatureRequest()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("FeatureRequest"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Feature Request"));
    setFixedSize(492, 284);

    label(this, "StaticText1", QStringLiteral("Please describe your request..."),
          QRect(23, 13, 456, 20), 12);
    description_ = new TextArea(this);
    description_->setObjectName(QStringLiteral("EditField1"));
    description_->setGeometry(23, 35, 449, 171);
    description_->setAcceptRichText(false);
    description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab into the description.
    description_->setTabChangesFocus(true);
    applyTextFont(*description_, QStringLiteral("System"), 11);
    // The same grey is set on the current text format and on the palette's Text role.
    description_->setTextColor(QColor(0x5E, 0x5E, 0x5E));
    {
        QPalette p = description_->palette();
        p.setColor(QPalette::Text, QColor(0x5E, 0x5E, 0x5E));
        description_->setPalette(p);
    }
    label(this, "StaticText2", QStringLiteral("Email address*:"), QRect(23, 216, 103, 20), 12);
    email_ = new QLineEdit(this);
    email_->setObjectName(QStringLiteral("EditField2"));
    email_->setGeometry(192, 214, 280, 22);
    label(this, "StaticText3", QStringLiteral("*Include email if you want a response."),
          QRect(23, 248, 244, 20), 9);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton1"));
    cancel_->setGeometry(290, 248, 80, 20);
    submit_ = new QPushButton(QStringLiteral("Submit"), this);
    submit_->setObjectName(QStringLiteral("PushButton2"));
    submit_->setGeometry(382, 248, 90, 20);
    for (QPushButton* b : {cancel_, submit_})
        applyTextFont(*b, QStringLiteral("System"), 12);
    // Tab runs Cancel, description, email, Submit.
    setTabOrder(cancel_, description_);
    setTabOrder(description_, email_);
    setTabOrder(email_, submit_);

    connect(cancel_, &QPushButton::clicked, this,
            [this] { guarded("FeatureRequest.Cancel", [this] { PushButton1_Action(); }); });
    connect(submit_, &QPushButton::clicked, this,
            [this] { guarded("FeatureRequest.Submit", [this] { PushButton2_Action(); }); });
    // X lets no program ask its window manager for a monitor: the form is centred on the
    // main screen, as the bug report form is.
    placeOnMainScreen(*this);
}

void FeatureRequest::PushButton1_Action() {
    close();
}

void FeatureRequest::PushButton2_Action() {
    // A Submit while a send is running does nothing.
    if (sending_) return;
    // The row holds feedbackToday()'s date, the description as plain text and the email as typed,
    // which may be empty.
    const FeedbackRow row =
        featureRequestRow(feedbackToday(), description_->toPlainText(), email_->text());
    sending_ = true;
    submit_->setEnabled(false);
    sendFromForm(*this, "FeatureRequest.sent", QStringLiteral("featreqs"), row);
}

// What the coach is told of the answer: a failure; none for a request stored.
QString FeatureRequest::answerText(const SendResult& result) {
    // Each failure has its own sentence. Stored falls through to an empty string.
    switch (result.outcome) {
    case SendOutcome::ConnectFailed:
        return QStringLiteral("Could not connect to the server.");
    case SendOutcome::InsertFailed:
        return QStringLiteral("Failed to submit this report.");
    case SendOutcome::Stored:
        break;
    }
    return {};
}

// The answer comes seconds after Submit: a failure waits for the coach to be told; a stored
// request closes the form.
void FeatureRequest::sent(const SendResult& result) {
    // The button is enabled before either branch, so after a failure the coach can submit again.
    sending_ = false;
    submit_->setEnabled(true);
    if (result.outcome == SendOutcome::Stored) {
        close();
        return;
    }
    // Only failures reach this point. The message names this form and is shown later through
    // tellLater.
    tellLater("FeatureRequest.sent", {answerText(result), this, false, {}});
}

void FeatureRequest::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // A close that was not accepted leaves the floating windows as they are.
    if (e->isAccepted()) ShowAllFloatingWindows();
}

} // namespace dy
