// "Save Document": layout and texts, the three answers, Return, Escape and the close box.
#include "windows/SaveDoc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dy;

TEST(SaveDoc, LaysOutItsTextIconAndThreeButtons) {
    ModalAnswer answer{2, {}};
    SaveDoc d(answer);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Save Document"));
    EXPECT_EQ(d.size(), QSize(402, 162));
    EXPECT_EQ(
        d.StaticText1()->text(),
        QStringLiteral("There is a drawing currently on the Drillyard.  Do you want to save it?"));
    EXPECT_EQ(d.StaticText1()->geometry(), QRect(94, 43, 286, 31));
    EXPECT_EQ(d.Canvas1()->geometry(), QRect(22, 28, 64, 64));
    EXPECT_EQ(d.Canvas1()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.PushButton1()->text(), QStringLiteral("Save"));
    EXPECT_EQ(d.PushButton1()->geometry(), QRect(299, 122, 80, 20));
    EXPECT_EQ(d.PushButton2()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d.PushButton2()->geometry(), QRect(210, 122, 80, 20));
    EXPECT_EQ(d.PushButton3()->text(), QStringLiteral("Don't Save"));
    EXPECT_EQ(d.PushButton3()->geometry(), QRect(32, 122, 83, 20));
    EXPECT_TRUE(d.PushButton1()->isDefault());
    EXPECT_FALSE(d.PushButton2()->isDefault());
    EXPECT_EQ(d.PushButton1()->font().pixelSize(), 12);
    EXPECT_EQ(d.StaticText1()->font().pixelSize(), 12);
}

TEST(SaveDoc, EachButtonAnswersAndCloses) {
    const struct {
        int button;
        int answer;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ModalAnswer answer{2, {}};
        SaveDoc d(answer);
        d.show();
        QPushButton* b = c.button == 1   ? d.PushButton1()
                         : c.button == 2 ? d.PushButton2()
                                         : d.PushButton3();
        b->click();
        EXPECT_EQ(answer.code, c.answer);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(SaveDoc, ReturnSavesEscapeDoesNothingTheCloseBoxCancels) {
    {
        ModalAnswer answer{2, {}};
        SaveDoc d(answer);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(answer.code, 2);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(answer.code, 1);
        EXPECT_FALSE(d.isVisible());
    }
    {
        // Shown through the user services: the answer is Cancel until a button says more,
        // whatever an earlier dialog answered.
        ModalDialog dialog = SaveDoc::modalDialog();
        EXPECT_EQ(dialog.name, QStringLiteral("SaveDoc"));
        ModalAnswer answer{3, {}};
        answer = dialog.cancel;
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) d->close();
        });
        dialog.show(answer);
        EXPECT_EQ(answer.code, 2);
    }
}
