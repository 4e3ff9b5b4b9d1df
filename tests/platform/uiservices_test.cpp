// The user-interaction services: modal answers are reset before a dialog shows, the
// scripted double answers from its queues, and installing swaps the services in use.
#include "platform/ScriptedUiServices.h"
#include "platform/ui/QtUiServices.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace dy;

namespace uiservices_test {
ModalDialog saveChanges(std::function<void(ModalAnswer&)> show = {}) {
    return {QStringLiteral("SaveDoc"), ModalAnswer{2, {}}, std::move(show)};
}
} // namespace uiservices_test

using namespace uiservices_test;

TEST(QtUiServices, ADialogClosedWithoutAButtonAnswersCancelNotAnEarlierAnswer) {
    QtUiServices services;
    // A dialog whose button answers 1.
    EXPECT_EQ(services.runModal(saveChanges([](ModalAnswer& a) { a.code = 1; })).code, 1);
    // The next one is closed without a button: it sees, and returns, the cancel answer.
    int seenBeforeShow = -1;
    const ModalAnswer a =
        services.runModal(saveChanges([&](ModalAnswer& ans) { seenBeforeShow = ans.code; }));
    EXPECT_EQ(seenBeforeShow, 2);
    EXPECT_EQ(a.code, 2);
}

TEST(ScriptedUiServices, AnswersFromItsQueuesAndRecordsWhatWasShown) {
    ScriptedUiServices s;
    s.queueModal(QStringLiteral("NewTeam"), ModalAnswer{1, QStringLiteral("Reds")});
    s.queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});
    s.queueSaveFile(QStringLiteral("/tmp/a.dyx"));
    s.queueColor(Color(0x123456));

    // Answers go to the dialog they were queued for, whatever the order of asking.
    EXPECT_EQ(s.runModal(saveChanges()).code, 3);
    // No answer left for this one: closed without a button.
    EXPECT_EQ(s.runModal(saveChanges()).code, 2);
    EXPECT_EQ(s.runModal({QStringLiteral("NewTeam"), {}, {}}),
              (ModalAnswer{1, QStringLiteral("Reds")}));

    EXPECT_EQ(s.openFile({}), QString()); // nothing queued: cancelled
    FileDialogRequest req;
    req.suggestedName = QStringLiteral("Untitled 1");
    EXPECT_EQ(s.saveFile(req), QStringLiteral("/tmp/a.dyx"));
    EXPECT_EQ(s.saveRequests.size(), 1);
    EXPECT_EQ(s.saveRequests[0].suggestedName, QStringLiteral("Untitled 1"));

    Color c(0xFFFFFF);
    EXPECT_TRUE(s.selectColor(c, QStringLiteral("Fill")));
    EXPECT_EQ(c, Color(0x123456));
    EXPECT_FALSE(s.selectColor(c, QStringLiteral("Fill"))); // cancelled leaves it
    EXPECT_EQ(c, Color(0x123456));

    s.messageBox(QStringLiteral("Hello"));
    s.beep();
    EXPECT_EQ(s.messages, QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(s.beeps, 1);
    EXPECT_EQ(s.modalsShown, (QStringList{QStringLiteral("SaveDoc"), QStringLiteral("SaveDoc"),
                                          QStringLiteral("NewTeam")}));
    EXPECT_TRUE(s.allAnswersUsed());
}

TEST(UiServices, InstallingSwapsTheServicesAndNullRestoresTheSilentFallback) {
    auto scripted = std::make_shared<ScriptedUiServices>();
    auto previous = installUiServices(scripted);
    ui().messageBox(QStringLiteral("to the double"));
    EXPECT_EQ(scripted->messages.size(), 1);

    installUiServices(nullptr);
    // The fallback never blocks: dialogs are cancelled.
    EXPECT_EQ(ui().runModal(saveChanges([](ModalAnswer& a) { a.code = 1; })).code, 2);
    EXPECT_EQ(ui().openFile({}), QString());
    installUiServices(previous);
}

TEST(UiServices, SaveDialogsAddTheDefaultSuffixToANameWithoutOne) {
    const struct {
        const char* path;
        const char* suffix;
        const char* result;
    } cases[] = {
        {"/d/Drill", "dyx", "/d/Drill.dyx"},   {"/d/Drill.dyx", "dyx", "/d/Drill.dyx"},
        {"/d/my.drill", "dyx", "/d/my.drill"}, {"/d.x/pic", "jpg", "/d.x/pic.jpg"},
        {"/d/Drill", "", "/d/Drill"},          {"", "dyx", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultSuffix(QString::fromLatin1(c.path), QString::fromLatin1(c.suffix)),
                  QString::fromLatin1(c.result))
            << c.path;
    ScriptedUiServices s;
    s.queueSaveFile(QStringLiteral("/tmp/pic"));
    FileDialogRequest req;
    req.defaultSuffix = QStringLiteral("jpg");
    EXPECT_EQ(s.saveFile(req), QStringLiteral("/tmp/pic.jpg"));
    // Printers: queued devices in turn; none left is a cancelled dialog.
    EXPECT_EQ(s.choosePrinter(300), nullptr);
    EXPECT_EQ(s.printerRequests, QList<int>{300});
}
