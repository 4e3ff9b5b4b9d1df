#pragma once
// A feedback form's send: its answer goes back to the form, or, when the form was closed
// before it came, is told as a word in front of the main window.
#include "windows/FeedbackSend.h"
#include "windows/FeedbackSettings.h"

#include <QPointer>

namespace dy {

// Form has sent(const SendResult&) and a static answerText(const SendResult&), and names this
// a friend.
template <class Form>
void sendFromForm(Form& form, const char* where, const QString& table, FeedbackRow row) {
    sendRowInBackground(feedbackSettings(), table, std::move(row),
                        [form = QPointer<Form>(&form), where](const SendResult& r) {
                            if (form)
                                form->sent(r);
                            else
                                tellAnswerOfClosedForm(where, Form::answerText(r));
                        });
}

} // namespace dy
