/*
 * Builds the fixed-layout "Save Document" dialog, with a canvas that paints the modal icon at half
 * size. Each button calls answerWith, which writes its code into the caller's ModalAnswer
 * reference and accepts the dialog. modalDialog wraps building and exec in a ModalDialog whose
 * answer starts at Cancel, so closing without a button leaves 2. Unmodified Escape is swallowed.
 */
#include "windows/SaveDoc.h"

#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace dy {
namespace {

// The icon: the masked modal icon at half its size, at the canvas's top left corner.
class IconCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const PicturePtr icon = x_modalicon();
        if (!icon) return; // no picture: the dialog's background shows
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 128-pixel square icon draws at 64 by 64, which fills the 64 by 64 canvas.
        const QRect target(0, 0, toInt32(icon->width() / 2.0), toInt32(icon->height() / 2.0));
        p.drawImage(target, icon->composed());
    }
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& r) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(makeFont(QStringLiteral("System"), 12));
    b->setText(caption);
    b->setGeometry(r);
    return b;
}

} // namespace

// answer_ is a reference, so the answer must outlive the dialog. modalDialog keeps both within one
// call.
SaveDoc::SaveDoc(ModalAnswer& answer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      answer_(answer) {
    setObjectName(QStringLiteral("SaveDoc"));
    setWindowTitle(QStringLiteral("Save Document"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    staticText1_ = new QLabel(this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setFont(makeFont(QStringLiteral("System"), 12));
    staticText1_->setText(
        QStringLiteral("There is a drawing currently on the Drillyard.  Do you want to save it?"));
    staticText1_->setGeometry(94, 43, 286, 31);
    staticText1_->setWordWrap(true);
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = staticText1_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    staticText1_->setPalette(pal);

    canvas1_ = new IconCanvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(22, 28, 64, 64);
    canvas1_->setFocusPolicy(Qt::NoFocus);

    pushButton1_ = makeButton(this, "PushButton1", QStringLiteral("Save"), {299, 122, 80, 20});
    pushButton1_->setDefault(true);
    pushButton2_ = makeButton(this, "PushButton2", QStringLiteral("Cancel"), {210, 122, 80, 20});
    pushButton3_ = makeButton(this, "PushButton3", QStringLiteral("Don't Save"), {32, 122, 83, 20});
    // Tab moves from Save to Cancel to Don't Save, not in the left-to-right order of the layout.
    setTabOrder(pushButton1_, pushButton2_);
    setTabOrder(pushButton2_, pushButton3_);
    pushButton1_->setFocus();

    connect(pushButton1_, &QPushButton::clicked, this, [this] { answerWith(kSave); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { answerWith(kCancel); });
    connect(pushButton3_, &QPushButton::clicked, this, [this] { answerWith(kDontSave); });
}

ModalDialog SaveDoc::modalDialog() {
    // The dialog lives on the stack inside the lambda. exec blocks until a button answers or the
    // close box closes it.
    return ModalDialog{QStringLiteral("SaveDoc"), ModalAnswer{kCancel, {}}, [](ModalAnswer& a) {
                           SaveDoc dialog(a);
                           dialog.exec();
                       }};
}

void SaveDoc::answerWith(int code) {
    // Replaces the whole answer, so its second part is reset too.
    answer_ = ModalAnswer{code, {}};
    accept();
}

void SaveDoc::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button: Escape neither answers nor closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dy
