// The keys that press push buttons, in dialogs and in plain windows alike: Return, Enter and
// Space press the button with the focus; Return in a field presses the window's default
// button, which shows as the default whenever no other button has the focus.
#include "platform/ui/ButtonKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace dy;

namespace button_keys_test {

// A field and three buttons, "Save" the default unless told otherwise; `pressed` names the
// buttons pressed, in order.
struct ThreeButtons {
    std::unique_ptr<QWidget> window;
    QLineEdit* field = nullptr;
    QList<QPushButton*> buttons;
    QStringList pressed;

    ThreeButtons(bool dialog, bool withDefault) {
        window =
            dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>(nullptr, Qt::Tool);
        field = new QLineEdit(window.get());
        field->setGeometry(10, 10, 200, 22);
        const char* captions[] = {"Save", "Cancel", "Don't Save"};
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QString::fromLatin1(captions[i]), window.get());
            b->setGeometry(10 + 90 * i, 50, 80, 20);
            QObject::connect(b, &QPushButton::clicked, [this, b] { pressed << b->text(); });
            buttons << b;
        }
        if (withDefault) buttons[0]->setDefault(true);
        window->resize(300, 90);
        window->show();
        QApplication::setActiveWindow(window.get());
        field->setFocus(Qt::OtherFocusReason);
    }

    QStringList marked() const {
        QStringList out;
        for (const QPushButton* b : buttons)
            if (b->isDefault()) out << b->text();
        return out;
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    // The pressed list since the last call.
    QStringList take() { return std::exchange(pressed, {}); }
};

class ButtonKeysTest : public ::testing::TestWithParam<bool> { // a dialog, or a plain window
protected:
    void SetUp() override { installButtonKeys(); }
};

TEST_P(ButtonKeysTest, TheFocusedButtonIsPressedAndReturnInAFieldPressesTheDefault) {
    ThreeButtons w(GetParam(), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    ASSERT_EQ(QApplication::focusWidget(), w.field);
    EXPECT_EQ(w.marked(), QStringList{"Save"});
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Save"});
    w.key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.take(), QStringList{"Save"});

    for (QPushButton* b : w.buttons) {
        SCOPED_TRACE(b->text().toStdString());
        w.key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), b);
        EXPECT_EQ(w.marked(), QStringList{b->text()}) << "the mark goes with the focus";
        w.key(Qt::Key_Return);
        w.key(Qt::Key_Enter, Qt::KeypadModifier);
        w.key(Qt::Key_Space);
        EXPECT_EQ(w.take(), (QStringList{b->text(), b->text(), b->text()}));
    }
    w.key(Qt::Key_Tab); // round to the field
    ASSERT_EQ(QApplication::focusWidget(), w.field);
    EXPECT_EQ(w.marked(), QStringList{"Save"});
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Save"});
    // A disabled default takes Return and does nothing.
    w.buttons[0]->setEnabled(false);
    w.key(Qt::Key_Return);
    EXPECT_TRUE(w.take().isEmpty());
}

TEST_P(ButtonKeysTest, WithoutADefaultReturnInAFieldPressesNothing) {
    ThreeButtons w(GetParam(), false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    EXPECT_TRUE(w.marked().isEmpty()) << "no button becomes the default by itself";
    w.key(Qt::Key_Return);
    EXPECT_TRUE(w.take().isEmpty());
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab);
    EXPECT_EQ(w.marked(), QStringList{"Cancel"});
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Cancel"});
    w.field->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.marked().isEmpty());
}

TEST_P(ButtonKeysTest, ADefaultChosenWhileAButtonHasTheFocusShowsOnceTheFocusLeavesTheButtons) {
    ThreeButtons w(GetParam(), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab); // on Cancel
    w.buttons[2]->setDefault(true);
    w.buttons[2]->repaint();
    EXPECT_EQ(w.marked(), QStringList{"Cancel"}) << "only the button Return presses is marked";
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Cancel"});
    w.field->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.marked(), QStringList{"Don't Save"});
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Don't Save"});
}

// A window closed or deleted while a button has the lent mark, as a coach closes one: the
// mark goes back before its buttons go, and nothing reaches a button on its way out.
TEST_P(ButtonKeysTest, AWindowGoesAwayWhileAButtonHasTheMark) {
    enum Way { Close, Delete, DeleteTheButton };
    for (const Way way : {Close, Delete, DeleteTheButton}) {
        SCOPED_TRACE(way);
        ThreeButtons w(GetParam(), true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        w.key(Qt::Key_Tab);
        w.key(Qt::Key_Tab); // on Cancel, which shows the mark
        ASSERT_EQ(w.marked(), QStringList{"Cancel"});
        QPointer<QPushButton> save = w.buttons[0];
        switch (way) {
        case Close:
            w.window->close();
            EXPECT_EQ(w.marked(), QStringList{"Save"}) << "the own default is back";
            w.window.reset();
            break;
        case Delete:
            w.window.reset();
            break;
        case DeleteTheButton:
            delete w.buttons.takeAt(1);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.marked(), QStringList{"Save"}) << "the own default is back";
            w.field->setFocus(Qt::OtherFocusReason);
            w.key(Qt::Key_Return);
            EXPECT_EQ(w.take(), QStringList{"Save"});
            break;
        }
        EXPECT_EQ(save.isNull(), way != DeleteTheButton);
    }
}

// The buttons go with a panel of the window while one of them has the mark: the panel is
// deleting its children when the focus leaves that button.
TEST_P(ButtonKeysTest, ButtonsGoWithTheirPanelWhileOneHasTheMark) {
    ThreeButtons w(GetParam(), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    auto* panel = new QWidget(w.window.get());
    new QPushButton(QStringLiteral("Okay"), panel);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->move(0, 30);
    panel->show();
    cancel->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(cancel->isDefault());
    ASSERT_TRUE(w.marked().isEmpty()) << "Save lent its mark";
    delete panel;
    QCoreApplication::processEvents();
    EXPECT_EQ(w.marked(), QStringList{"Save"}) << "the own default is back";
    w.field->setFocus(Qt::OtherFocusReason);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.take(), QStringList{"Save"});
}

INSTANTIATE_TEST_SUITE_P(DialogAndPlainWindow, ButtonKeysTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dialog" : "PlainWindow"; });

// Qt's own dialogs (a button box) keep the default Qt gives them.
TEST(ButtonKeys, AButtonBoxKeepsItsDefault) {
    installButtonKeys();
    QDialog d;
    auto* field = new QLineEdit(&d);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    box->move(0, 40);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    field->setFocus();
    EXPECT_TRUE(box->button(QDialogButtonBox::Ok)->isDefault());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace button_keys_test

using namespace button_keys_test;
