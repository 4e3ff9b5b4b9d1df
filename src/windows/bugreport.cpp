/*
 * The single "Bug Report" form. Three screenshot wells take dropped pictures or files; each drop
 * is checked and converted by takeScreenshot, then stored in the well as a Picture, a preview
 * pixmap and base64 text. Submit builds one FeedbackRow from the three answers, the wells' base64
 * and the e-mail address, then sets sending_ and disables Submit until sent() runs. sent() shows
 * the outcome through tellLater and re-enables Submit unless the row was stored; a stored row
 * closes the form once the message has been read.
 */
#include "windows/bugreport.h"

#include "app/FileTypes.h"
#include "controls/TextControls.h"
#include "platform/EventGuard.h"
#include "platform/Numbers.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/FloatingWindows.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/WhenFree.h"
#include "windows/FormSend.h"
#include "windows/Screenshot.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace dy {
namespace {

// This grey is used for the text typed in the answer fields and the e-mail field, on a white base.
const QColor kFieldText(94, 94, 94);

void label(QWidget* parent, const char* name, const QString& text, QRect r, int size,
           bool wrap = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyTextFont(*l, QStringLiteral("System"), size);
}

void greyText(QWidget& w) {
    QPalette p = w.palette();
    p.setColor(QPalette::Text, kFieldText);
    p.setColor(QPalette::Base, Qt::white);
    w.setPalette(p);
}

// The field takes plain text only, and Tab leaves it instead of inserting a tab character.
TextArea* answer(QWidget* parent, const char* name, QRect r, bool scrollBar) {
    auto* t = new TextArea(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(r);
    t->setAcceptRichText(false);
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    applyTextFont(*t, QStringLiteral("System"), 11);
    greyText(*t);
    return t;
}

// The file types whose files the wells take, in this order.
const char* const kWellFileTypes[] = {"application/pdf", "image/jpeg", "image/tiff",
                                      "image/pict",      "image/bmp",  "image/png"};

// Shown for an unreadable file or a failed conversion; a null dropped picture gets no message.
const char* const kCaptureFailed =
    "Could not capture the picture.  Make sure it is of type tiff, pict, bmp, jpeg or ping";

} // namespace

bugreport& bugreport::instance() {
    if (!soleWindow<bugreport>()) {
        auto* w = new bugreport;
        soleWindow<bugreport>() = w;
        // The pointer is stored before Event_Open runs under guarded.
        guarded("bugreport.Open", [w] { w->Event_Open(); });
    }
    return *soleWindow<bugreport>();
}

bugreport* bugreport::existing() {
    return soleWindow<bugreport>();
}

bugreport::bugreport() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("bugreport"));
    // Closing deletes the form, so the next instance() starts with empty fields and empty wells.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bug Report"));
    resize(490, 446);

    label(this, "StaticText1",
          QStringLiteral("What were you doing when you got an error or incorrect performance?"),
          QRect(20, 26, 456, 20), 12);
    label(this, "StaticText2", QStringLiteral("What were you trying to do?"),
          QRect(20, 72, 185, 20), 12);
    action_ = answer(this, "EditField2", QRect(240, 72, 229, 68), true);
    label(this, "StaticText3",
          QStringLiteral(
              "What were your last few mouse or keyboard actions leading up to the error?"),
          QRect(20, 152, 208, 43), 12, true);
    sequence_ = answer(this, "EditField3", QRect(240, 152, 229, 68), true);
    label(this, "StaticText4", QStringLiteral("What was the result?"), QRect(20, 231, 185, 20), 12);
    result_ = answer(this, "EditField4", QRect(240, 231, 229, 68), false);
    result_->setPlainText(QString::fromLatin1(kBugResultHint));
    // The filter watches only this field, so focusing it can clear the hint.
    result_->installEventFilter(this);

    submit_ = new QPushButton(QStringLiteral("Submit"), this);
    submit_->setObjectName(QStringLiteral("PushButton1"));
    submit_->setGeometry(380, 412, 90, 20);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton2"));
    cancel_->setGeometry(288, 412, 80, 20);
    for (QPushButton* b : {submit_, cancel_})
        applyTextFont(*b, QStringLiteral("System"), 12);

    const int wellLefts[] = {238, 323, 406};
    // The three wells share one top edge and are 64 x 64, the size of the preview. Each drop
    // lambda captures its well's index.
    for (int i = 0; i < 3; ++i) {
        auto* well = new screenshotwell(this);
        well->setObjectName(QStringLiteral("IWell%1").arg(i));
        well->setGeometry(wellLefts[i], 308, 64, 64);
        well->onDrop = [this, i](const DropItem& item) { IWell_DropObject(i, item); };
        wells_[static_cast<size_t>(i)] = well;
    }
    label(this, "StaticText5", QStringLiteral("Screen shots:"), QRect(20, 308, 185, 20), 12);
    label(this, "StaticText6", QStringLiteral("Email address*:"), QRect(20, 382, 185, 20), 12);
    email_ = new QLineEdit(this);
    email_->setObjectName(QStringLiteral("EditField5"));
    email_->setGeometry(240, 382, 229, 20);
    applyTextFont(*email_, QStringLiteral("System"), 11);
    greyText(*email_);
    label(this, "StaticText7", QStringLiteral("*Include email if you want a response."),
          QRect(19, 412, 244, 20), 9);

    setTabOrder(action_, sequence_);
    setTabOrder(sequence_, result_);
    setTabOrder(result_, submit_);
    setTabOrder(submit_, cancel_);
    // The e-mail field comes last in the tab order, after Cancel.
    setTabOrder(cancel_, email_);

    connect(submit_, &QPushButton::clicked, this,
            [this] { guarded("bugreport.Submit", [this] { PushButton1_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this,
            [this] { guarded("bugreport.Cancel", [this] { PushButton2_Action(); }); });
}

void bugreport::Event_Open() {
    placeOnMainScreen(*this);
    for (screenshotwell* well : wells_)
        IWell_Open(*well);
}

void bugreport::IWell_Open(screenshotwell& well) {
    well.acceptPictureDrop();
    // A type that FileTypes does not know returns null and is skipped; the others add their
    // extensions to the well.
    for (const char* name : kWellFileTypes)
        if (const FileType* type = FileTypes::byName(QString::fromLatin1(name)))
            well.acceptFileDrop(type->extensionList());
}

bool bugreport::eventFilter(QObject* watched, QEvent* e) {
    if (watched == result_ && e->type() == QEvent::FocusIn)
        guarded("bugreport.EditField4_GotFocus", [this] { EditField4_GotFocus(); });
    return QWidget::eventFilter(watched, e);
}

void bugreport::EditField4_GotFocus() {
    // The field is cleared only while it still holds the hint, in any letter case; text the user
    // has edited is kept.
    if (result_->toPlainText().compare(QString::fromLatin1(kBugResultHint), Qt::CaseInsensitive) ==
        0)
        result_->clear();
}

void bugreport::IWell_DropObject(int index, const DropItem& item) {
    screenshotwell& well = *wells_.at(static_cast<size_t>(index));
    QImage picture;
    // A picture drop is preferred over a file drop, and an item with neither is ignored.
    if (item.pictureAvailable) {
        picture = item.picture;
        if (picture.isNull()) {
            // A null dropped picture clears only bugreppic and gives no message.
            well.bugreppic = nullptr;
            return;
        }
    } else if (item.fileAvailable) {
        picture = readScreenshotFile(item.file);
        if (picture.isNull()) {
            well.bugreppic = nullptr;
            ui().messageBox(QString::fromLatin1(kCaptureFailed));
            return;
        }
    } else {
        return;
    }
    const std::optional<Screenshot> shot = takeScreenshot(picture);
    if (!shot) { // too large, or the encoder refused it: the well stays as it was
        ui().messageBox(QString::fromLatin1(kCaptureFailed));
        return;
    }
    // The stored Picture is the dropped picture converted to RGB32, not the white-flattened copy
    // that takeScreenshot encoded.
    well.bugreppic = std::make_shared<Picture>(picture.convertToFormat(QImage::Format_RGB32));
    well.setPixmap(QPixmap::fromImage(shot->preview));
    well.picasbase64 = shot->base64;
}

void bugreport::PushButton1_Action() {
    // A second click while a send is under way does nothing.
    if (sending_) return;
    const FeedbackRow row = bugReportRow(
        feedbackToday(), action_->toPlainText(), sequence_->toPlainText(), result_->toPlainText(),
        {wells_[0]->picasbase64, wells_[1]->picasbase64, wells_[2]->picasbase64}, email_->text());
    sending_ = true;
    submit_->setEnabled(false);
    // sending_ and the disabled button stay as they are until sent() runs.
    sendFromForm(*this, "bugreport.sent", QStringLiteral("bugreports"), row);
}

// What the coach is told of the answer.
QString bugreport::answerText(const SendResult& result) {
    switch (result.outcome) {
    case SendOutcome::ConnectFailed:
        // A failed connection reports its own error message.
        return result.errorMessage;
    case SendOutcome::InsertFailed:
        return QStringLiteral("Failed to submit this report.");
    case SendOutcome::Stored:
        break;
    }
    return QStringLiteral("Thank you.  Always learning and growing.");
}

// The answer comes seconds after Submit, wherever the coach is by then: it waits for him.
void bugreport::sent(const SendResult& result) {
    sending_ = false;
    // After a failure Submit is enabled again and every field is kept, so the report can be sent
    // once more.
    submit_->setEnabled(result.outcome != SendOutcome::Stored); // a stored one closes
    const QString text = answerText(result);
    // A stored report's form closes once the coach has read the thanks.
    std::function<void()> closed;
    if (result.outcome == SendOutcome::Stored)
        closed = [form = QPointer<bugreport>(this)] {
            if (form) form->close();
        };
    tellLater("bugreport.sent", {text, this, false, std::move(closed)});
}

void bugreport::PushButton2_Action() {
    close();
}

void bugreport::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Floating windows are shown again only if the close was accepted.
    if (e->isAccepted()) ShowAllFloatingWindows();
}

} // namespace dy
