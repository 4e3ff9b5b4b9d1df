#pragma once
// The main window over a seeded database on a real X display (tests/support/run-under-xvfb.sh),
// with a short help text; the program's windows a test opened are deleted afterwards.
#include "support/RosterFixture.h"
#include "windows/EditFormationsWindow.h"
#include "windows/EditList.h"
#include "windows/FeatureRequest.h"
#include "windows/HelpWindow.h"
#include "windows/LabelsListEditor.h"
#include "windows/NewList.h"
#include "windows/Playerlist.h"
#include "windows/Preferences.h"
#include "windows/Window3.h"
#include "windows/bugreport.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace dy::test {

class DesktopWindowTest : public RosterWindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X display (tests/support/run-under-xvfb.sh)";
        RosterWindowTest::SetUp();
        setHelpTextSource([] { return QStringLiteral("MAIN TOPIC: Intro\nDETAIL: text"); });
    }
    void TearDown() override {
        for (QWidget* win : std::initializer_list<QWidget*>{
                 Window3::existing(), Preferences::existing(), EditFormationsWindow::existing(),
                 LabelsListEditor::existing(), NewList::existing(), EditList::existing(),
                 Playerlist::existing(), HelpWindow::existing(), bugreport::existing(),
                 FeatureRequest::existing()})
            delete win;
        setHelpTextSource(nullptr);
        RosterWindowTest::TearDown();
    }

    // The text of a text field or area.
    static QString textOf(const QWidget* field) {
        if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
        if (const auto* area = qobject_cast<const QTextEdit*>(field)) return area->toPlainText();
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
            return plain->toPlainText();
        return {};
    }
};

} // namespace dy::test
