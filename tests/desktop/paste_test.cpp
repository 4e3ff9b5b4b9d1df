// Pasting into every multi-line field on a real X display. An empty X11 clipboard hands a
// field data with no formats at all, which the text control of Debian 12's Qt 6.4 cannot
// take: the paste must leave the field as it was and the program running. A clipboard
// without text pastes nothing; text is pasted as plain text.
#include "desktop/DesktopFixture.h"
#include "shapes/ShapeEditors.h"
#include "windows/askTextDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

using namespace dy;

namespace paste_test {

enum class Offer { Nothing, Image, Text };
enum class Road { CtrlV, ShiftInsert, MiddleClick, Drop };

const QString kPasted = QStringLiteral("Overlap\nthen cross");

// What a copy leaves: a picture, or text beside bold HTML (only the plain text is pasted).
std::unique_ptr<QMimeData> offered(Offer offer) {
    auto data = std::make_unique<QMimeData>();
    if (offer == Offer::Image) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
    }
    if (offer == Offer::Text) {
        data->setText(kPasted);
        data->setHtml(QStringLiteral("<b>Overlap<br>then cross</b>"));
    }
    return data;
}

// Puts the offer on the clipboard (the X selection for a middle click). Nothing is an
// emptied clipboard: no program owns it, as at the start of a session.
void putOnClipboard(Offer offer, QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (offer == Offer::Nothing)
        clipboard->clear(mode);
    else
        clipboard->setMimeData(offered(offer).release(), mode);
}

// Whether the end of a rich text field carries a weight of its own (pasted bold HTML).
bool endsWeighted(QWidget* field) {
    auto* t = qobject_cast<QTextEdit*>(field);
    if (!t) return false;
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    return c.charFormat().hasProperty(QTextFormat::FontWeight);
}

// Fills the field with "x", the cursor at its end.
void startWithX(QWidget* field) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
        p->setPlainText(QStringLiteral("x"));
        p->moveCursor(QTextCursor::End);
    } else {
        auto* t = qobject_cast<QTextEdit*>(field);
        t->setPlainText(QStringLiteral("x"));
        t->moveCursor(QTextCursor::End);
    }
}

QWidget* viewportOf(QWidget* field) {
    return static_cast<QAbstractScrollArea*>(field)->viewport();
}

void paste(QWidget* field, Road road, Offer offer) {
    // Past the end of the text: a click or a drop there puts the cursor after the "x".
    const QPoint end(viewportOf(field)->width() - 4, viewportOf(field)->height() - 4);
    switch (road) {
    case Road::CtrlV:
        putOnClipboard(offer, QClipboard::Clipboard);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::ShiftInsert:
        putOnClipboard(offer, QClipboard::Clipboard);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Road::MiddleClick:
        putOnClipboard(offer, QClipboard::Selection);
        QTest::mouseClick(viewportOf(field), Qt::MiddleButton, {}, end);
        break;
    case Road::Drop: {
        const std::unique_ptr<QMimeData> data = offered(offer);
        QDragEnterEvent enter(end, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewportOf(field), &enter);
        QDropEvent drop(end, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewportOf(field), &drop);
        break;
    }
    }
}

// The editable multi-line fields of a window.
QList<QWidget*> multiLineFields(QWidget* window) {
    QList<QWidget*> fields;
    for (auto* p : window->findChildren<QPlainTextEdit*>())
        if (!p->isReadOnly()) fields.append(p);
    for (auto* t : window->findChildren<QTextEdit*>())
        if (!t->isReadOnly()) fields.append(t);
    return fields;
}

class PasteTest : public dy::test::DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        setHelpUserNameProvider([] { return helpMaintainerName(); });
    }
    void TearDown() override {
        setHelpUserNameProvider(nullptr);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        DesktopWindowTest::TearDown();
    }
};

TEST_F(PasteTest, EveryMultiLineFieldPastesTextAloneAndSurvivesAnEmptyClipboard) {
    ModalAnswer answer;
    askTextDialog textblock(QStringLiteral("old"), answer);
    const struct {
        const char* window;
        std::function<QWidget*()> open;
        int fields;
    } windows[] = {
        {"main window", [&]() -> QWidget* { return w; }, 1},
        {"Edit Textblock", [&]() -> QWidget* { return &textblock; }, 1},
        {"teams",
         [&]() -> QWidget* {
             w->_EditPlayerNames_Action();
             return Playerlist::existing();
         },
         1},
        {"new label list",
         [] {
             NewList::showWindow();
             return NewList::existing();
         },
         1},
        {"label list values", [] { return &EditList::showFor(QStringLiteral("Coaches")); }, 1},
        {"feature request", [] { return &FeatureRequest::instance(); }, 1},
        {"bug report", [] { return &bugreport::instance(); }, 3},
        {"help editor", [] { return &HelpWindow::instance(); }, 1},
    };
    const Road roads[] = {Road::CtrlV, Road::ShiftInsert, Road::MiddleClick, Road::Drop};
    for (const auto& win : windows) {
        SCOPED_TRACE(win.window);
        QWidget* window = win.open();
        ASSERT_NE(window, nullptr);
        window->show();
        const QList<QWidget*> fields = multiLineFields(window);
        ASSERT_EQ(fields.size(), win.fields);
        for (QWidget* field : fields) {
            SCOPED_TRACE(field->objectName().toStdString());
            for (const Road road : roads) {
                SCOPED_TRACE(int(road));
                for (const Offer offer : {Offer::Nothing, Offer::Image, Offer::Text}) {
                    SCOPED_TRACE(int(offer));
                    startWithX(field);
                    paste(field, road, offer);
                    EXPECT_EQ(textOf(field),
                              offer == Offer::Text ? QStringLiteral("x") + kPasted : "x");
                    EXPECT_FALSE(endsWeighted(field));
                }
            }
        }
    }
}

} // namespace paste_test

using namespace paste_test;
