// The library browsers and the new-subfolder dialog, over a temporary data folder.
#include "WindowsFixture.h"
#include "app/DocumentHooks.h"
#include "controls/ControlSurface.h"
#include "controls/Listbox.h"
#include "controls/MaskedField.h"
#include "windows/Drawings.h"
#include "windows/NewFolder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace dy;
using dy::test::WindowsTest;

namespace library_test {

// Builds a library tree with documents at the top, one level down and two levels down, a text
// file, a folder named like a document, and a template library that holds only a folder. The read
// hook records each path and reports failure for a.dyx.
class LibraryTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        resetDocumentHooks();
        drawings = dataFolder() + QStringLiteral("/My Drawings");
        ASSERT_TRUE(QDir().mkpath(drawings + QStringLiteral("/sub/sub2")));
        ASSERT_TRUE(QDir().mkpath(drawings + QStringLiteral("/x.dyx")));
        ASSERT_TRUE(QDir().mkpath(dataFolder() + QStringLiteral("/My Templates/Attacking")));
        for (const char* f : {"a.dyx", "notes.txt", "sub/b.dy", "sub/sub2/c.dyx"})
            touch(drawings + QLatin1Char('/') + QString::fromLatin1(f));
        documentHooks().readDocument = [this](const QString& path) {
            reads << path;
            return !path.endsWith(QLatin1String("a.dyx")); // a.dyx is damaged
        };
    }
    void TearDown() override {
        resetDocumentHooks();
        WindowsTest::TearDown();
    }
    // Creates an empty file. The ASSERT inside this void helper only returns from the helper and
    // does not stop the test.
    static void touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString drawings;
    QStringList reads;
};

} // namespace library_test

using namespace library_test;

// Only regular document files at the top level or one folder down are listed, so notes.txt, the
// x.dyx folder and sub/sub2/c.dyx are left out. a.dyx is listed even though reading it would fail.
TEST_F(LibraryTest, ListsRegularDocumentsOfTheFolderAndItsSubfolders) {
    Drawings window(QStringLiteral("Drawings"), QStringLiteral("My Drawings"));
    Listbox& list = *window.ListBox1();
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(0, 0), QString());
    EXPECT_EQ(list.cell(0, 1), QString("a.dyx"));
    EXPECT_EQ(list.cell(1, 0), QString("sub"));
    EXPECT_EQ(list.cell(1, 1), QString("b.dy"));
    EXPECT_EQ(window.windowTitle(), QString("Drawings"));
    EXPECT_EQ(window.size(), QSize(281, 569));
    EXPECT_EQ(list.horizontalHeaderItem(0)->text(), QString("Folder"));
    EXPECT_EQ(list.horizontalHeaderItem(1)->text(), QString("Drawing"));

    // Odd rows are striped.
    QImage cell(40, 20, QImage::Format_RGB32);
    // Each cell is painted onto white so the stripe colour can be read from a pixel.
    for (int row = 0; row < 2; ++row) {
        cell.fill(Qt::white);
        QPainter p(&cell);
        list.paintCell(p, cell.rect(), row, 0, false);
        p.end();
        EXPECT_EQ(QColor(cell.pixel(5, 5)), row == 1 ? QColor(235, 235, 235) : QColor(Qt::white));
    }

    // Hover: rows under y 16..35 and 36..; nothing above the rows.
    const struct { int y, row; } hover[] = {{16, 0}, {35, 0}, {36, 1}, {10, -1}};
    // From the expected rows, the rows start at y 16 and are 20 high: y 16–35 is row 0, y 36 and
    // below is row 1, and y 10 is above them and selects nothing.
    for (const auto& h : hover) {
        window.ListBox1_MouseMove(h.y);
        const auto selected = list.selectionModel()->selectedRows();
        EXPECT_EQ(selected.isEmpty() ? -1 : selected.first().row(), h.row) << h.y;
    }

    // A library holding only a subfolder and no documents lists no rows.
    Drawings templates(QStringLiteral("Templates"), QStringLiteral("My Templates"));
    EXPECT_EQ(templates.ListBox1()->rowCount(), 0);
}

TEST_F(LibraryTest, AClickOpensTheDocumentAndClosesLater) {
    auto* window = new Drawings(QStringLiteral("Drawings"), QStringLiteral("My Drawings"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Drawings> alive(window);
    window->show();
    // Row 1 is sub/b.dy, which the read hook accepts.
    window->ListBox1_CellClick(1);
    EXPECT_EQ(reads, QStringList({drawings + QStringLiteral("/sub/b.dy")}));
    EXPECT_TRUE(window->chosen());
    window->ListBox1_CellClick(0); // ignored once a choice was made
    EXPECT_EQ(reads.size(), 1);
    EXPECT_TRUE(window->isVisible());
    // The window is still visible right after the click and closes later, so QTRY_VERIFY polls for
    // that.
    QTRY_VERIFY(!alive || !alive->isVisible());
    flushDeletes();
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(LibraryTest, NewFolderMakesOnlyUsableUniqueNamesInsideTheLibrary) {
    const struct {
        const char* type;
        const char* library;
    } types[] = {{"TEMPLATE", "My Templates"}, {"drawing", "My Drawings"}, {"", "My Drawings"}};
    for (const auto& t : types) {
        NewFolder box;
        box.type = QString::fromLatin1(t.type);
        box.EditField1()->setText(QStringLiteral("Corners"));
        box.PushButton1_Action();
        EXPECT_TRUE(QDir(dataFolder() + '/' + t.library + QStringLiteral("/Corners")).exists())
            << t.type;
        // Removes the drawings folder created here so the empty-type case that follows does not
        // meet a duplicate name.
        if (QString::fromLatin1(t.type) == QLatin1String("drawing"))
            QDir(dataFolder() + QStringLiteral("/My Drawings/Corners")).removeRecursively();
    }
    user->messages.clear();

    const struct {
        const char* name;
        const char* message;
    } refused[] = {
        {"", "Need a folder name in order to create it."},
        {"ATTACKING", "This name is not unique.  Please choose another."},
        {".", "This name cannot be used for a folder.  Please choose another."},
        {"..", "This name cannot be used for a folder.  Please choose another."},
        // Hidden (never listed) or looking like another folder.
        {".corners", "This name cannot be used for a folder.  Please choose another."},
        {" Corners", "This name cannot be used for a folder.  Please choose another."},
        {"Corners ", "This name cannot be used for a folder.  Please choose another."},
        {"   ", "This name cannot be used for a folder.  Please choose another."},
    };
    // Hidden entries are included so the test would catch a ".corners" folder being created.
    const auto entries = [this] {
        return QDir(dataFolder() + QStringLiteral("/My Templates"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    // "ATTACKING" clashes with "Attacking", so the uniqueness check ignores letter case.
    for (const auto& r : refused) {
        NewFolder box;
        box.type = QStringLiteral("template");
        box.EditField1()->setText(QString::fromLatin1(r.name));
        box.PushButton1_Action();
        // value() returns an empty string when no message came, instead of failing on an empty
        // list.
        EXPECT_EQ(user->messages.value(user->messages.size() - 1), QString(r.message)) << r.name;
    }
    // A file's name counts too.
    {
        NewFolder box;
        box.type = QStringLiteral("drawing");
        // The name clashes with notes.txt in any letter case.
        box.EditField1()->setText(QStringLiteral("NOTES.TXT"));
        box.PushButton1_Action();
        EXPECT_EQ(user->messages.last(),
                  QString("This name is not unique.  Please choose another."));
    }
    // None of the refused names created anything.
    EXPECT_EQ(entries(), before);
}

TEST_F(LibraryTest, NewFolderIconShowsTheDialogAroundIt) {
    NewFolder box;
    box.show();
    auto* icon = box.findChild<ControlSurface*>(QStringLiteral("Canvas1"));
    ASSERT_NE(icon, nullptr);
    // Renders the icon so its pixels can be read.
    icon->refreshSurface();
    const QImage shot = icon->image();
    const QColor dialog = box.palette().color(QPalette::Window);
    ASSERT_NE(dialog, QColor(Qt::white));
    // The corners show the dialog's window colour, which must differ from white for this check to
    // mean anything.
    for (const QPoint corner : {QPoint(1, 1), QPoint(62, 1), QPoint(1, 62), QPoint(62, 62)})
        EXPECT_EQ(shot.pixelColor(corner), dialog) << corner.x() << "," << corner.y();
    const QColor inside = shot.pixelColor(8, 32); // the icon's pitch green
    EXPECT_GT(inside.green(), inside.red() + 60);
}

// Whatever the field leaves out of the name, typed or pasted, the coach is told.
TEST_F(LibraryTest, NewFolderNameFieldSaysWhatItLeavesOut) {
    // Each case starts from an empty field with no messages and expects exactly one message. A
    // typed slash is dropped while typing goes on, but a paste is cut at the first character the
    // field refuses or at 32 characters.
    NewFolder box;
    box.show();
    MaskedField& field = *box.EditField1();
    field.setFocus();
    const QString slash = QStringLiteral("A folder name cannot contain \"/\".");
    const QString length = QStringLiteral("A folder name can have at most 32 characters.");
    const struct Case {
        const char* name;
        std::function<void()> enter;
        QString text, message;
    } cases[] = {
        {"a slash typed", [&] { QTest::keyClicks(&field, QStringLiteral("Set pieces/corners")); },
         QStringLiteral("Set piecescorners"), slash},
        {"a 33rd character", [&] { QTest::keyClicks(&field, QString(33, QLatin1Char('x'))); },
         QString(32, QLatin1Char('x')), length},
        {"a paste cut at the slash", [&] { field.insert(QStringLiteral("abc/def")); },
         QStringLiteral("abc"), slash},
        {"a paste too long", [&] { field.insert(QString(40, QLatin1Char('y'))); },
         QString(32, QLatin1Char('y')), length},
        {"a paste cut at a line break", [&] { field.insert(QStringLiteral("Corners\nWide")); },
         QStringLiteral("Corners"), QStringLiteral("A folder name cannot contain a line break.")},
        {"a paste cut at a tab", [&] { field.insert(QStringLiteral("Corners\tWide")); },
         QStringLiteral("Corners"), QStringLiteral("A folder name cannot contain a tab.")},
        {"a paste cut at another control character",
         [&] { field.insert(QStringLiteral("Corners\x1b")); }, QStringLiteral("Corners"),
         QStringLiteral("A folder name cannot contain a control character.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.clear();
        user->messages.clear();
        c.enter();
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(user->messages, QStringList{c.message});
    }
    user->messages.clear();
    field.clear();
    // A full stop and a space are accepted, so no message is expected.
    QTest::keyClicks(&field, QStringLiteral("Set pieces. Corners"));
    EXPECT_TRUE(user->messages.isEmpty()); // nothing left out, nothing said
}

// When the library folder is missing, NewFolder reports the failure and does not create the
// library folder.
TEST_F(LibraryTest, NewFolderWithoutALibraryFolderSaysSo) {
    QDir(dataFolder() + QStringLiteral("/My Templates")).removeRecursively();
    NewFolder box;
    box.type = QStringLiteral("template");
    box.EditField1()->setText(QStringLiteral("Drills"));
    box.PushButton1_Action();
    EXPECT_EQ(user->messages, QStringList({"Sorry, couldn't create the folder."}));
    EXPECT_FALSE(QDir(dataFolder() + QStringLiteral("/My Templates")).exists());
}
