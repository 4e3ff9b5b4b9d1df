// A sheet with every path kind in several directions, painted through the canvas on the
// screen and as print copies at page scale. Set DRILLYARD_SHEET_DIR to keep the pictures
// ("paths-screen.png", "paths-print.png") for a look. The footprints and balls are the
// program's own pictures.
#include "canvas/PrintState.h"
#include "shapes/PathTestSupport.h"
#include "support/CanvasFixture.h"

#include <QDir>
#include <array>

using namespace dy;
using namespace dy::test;

namespace arrows_sheet_test {

// Each row of the sheet holds one path kind. Its name labels the saved picture and failure
// messages, and its colour goes to makePath.
struct KindRow {
    std::int32_t kind;
    const char* name;
    Color colour;
};

constexpr KindRow kRows[] = {
    {ObjectKind::straightArrow, "straight arrow", Color(0x000000)},
    {ObjectKind::curvedArrow, "curved arrow", Color(0x1030A0)},
    {ObjectKind::curvedLine, "curved line", Color(0x000000)},
    {ObjectKind::dotArrow, "dotted arrow", Color(0xB01010)},
    {ObjectKind::circleArrow, "circle-dotted arrow", Color(0x000000)},
    {ObjectKind::rectArrow, "bar arrow", Color(0x107010)},
    {ObjectKind::pressureLine, "pressure line", Color(0x000000)},
    {ObjectKind::footprint, "footprint trail", Color(0x000000)},
    {ObjectKind::shot, "shot line", Color(0x000000)},
    {ObjectKind::dribble, "dribble line", Color(0x000000)},
};

// The end points are relative to the cell's origin. Only the arched variant sets the optional
// control points.
struct Variant {
    QPoint p1, p2;
    std::optional<QPoint> c0, c1;
};

// Within a cell of 100 x 75: right, short left, down, up, diagonal, arched.
const std::array<Variant, 6> kVariants = {{
    {{10, 38}, {90, 38}, {}, {}},
    {{72, 38}, {40, 38}, {}, {}},
    {{50, 8}, {50, 70}, {}, {}},
    {{50, 70}, {50, 8}, {}, {}},
    {{12, 12}, {88, 66}, {}, {}},
    {{8, 68}, {92, 60}, QPoint(15, -10), QPoint(90, 5)},
}};

// Cells are placed at kLeft + v * kCellW across and kTop + r * kCellH down. Six cells end at 8 +
// 600 = 608, within the 612 page width, and ten rows end at 18 + 760 = 778, within 791.
constexpr int kCellW = 100, kCellH = 76, kTop = 18, kLeft = 8;

class PathSheet : public CanvasFixture {
protected:
    // Builds one object per row and variant, 10 * 6 = 60 in all, appended row by row. The object
    // for row r and variant v therefore sits at index r * 6 + v + 1.
    void SetUp() override {
        CanvasFixture::SetUp();
        host().opened = true;
        for (std::size_t r = 0; r < std::size(kRows); ++r)
            for (std::size_t v = 0; v < kVariants.size(); ++v) {
                const QPoint origin(kLeft + int(v) * kCellW, kTop + int(r) * kCellH);
                const Variant& var = kVariants[v];
                const auto at = [&](const std::optional<QPoint>& p) -> std::optional<QPoint> {
                    // Empty control points stay empty, so the straight variants reach makePath
                    // without control points.
                    if (p) return *p + origin;
                    return std::nullopt;
                };
                canvas().objectList.append(makePath(kRows[r].kind, var.p1 + origin, var.p2 + origin,
                                                    kRows[r].colour, at(var.c0), at(var.c1)));
            }
    }
    void TearDown() override {
        // Resets the print state that the print-scale test sets, so it cannot carry over into
        // later tests.
        printState() = PrintState{};
        CanvasFixture::TearDown();
    }

    // Paints every object (or its print copy at scale m) and checks that no painter leaves
    // its colour or pen behind: the pen is the one draw() sets from the line size.
    void paintAll(Picture& page, double m) {
        Graphics& g = page.graphics();
        for (int i = 1; i <= canvas().objectCount(); ++i) {
            // At scale 1 no copy is made, and drawObjectAt receives null, which paints the screen
            // object itself.
            ShapePtr copy = m != 1 ? printCopyOf(*canvas().objectList[i], m) : nullptr;
            g.setForeColor(Color(0x123456));
            g.setPenWidth(3);
            g.setPenHeight(3);
            canvas().drawObjectAt(g, i, copy.get());
            ASSERT_EQ(g.foreColor(), Color(0x123456)) << i;
            // A pen of 1 after painting, where it was 3 before, shows that draw() reset the pen
            // from the line size.
            ASSERT_EQ(g.penWidth(), 1) << i;
            ASSERT_EQ(g.penHeight(), 1) << i;
        }
    }

    // Each cell of the page holds some ink.
    void expectEveryCellInked(const Picture& page, double m) {
        for (std::size_t r = 0; r < std::size(kRows); ++r)
            for (std::size_t v = 0; v < kVariants.size(); ++v) {
                // The cell is scaled to the page. At m = 4, row 0 variant 0 becomes (32, 72), 400
                // wide and 304 high.
                const QRect cell(toInt32((kLeft + int(v) * kCellW) * m),
                                 toInt32((kTop + int(r) * kCellH) * m), toInt32(kCellW * m),
                                 toInt32(kCellH * m));
                int ink = 0;
                for (int y = cell.top(); y <= cell.bottom(); y += 1)
                    for (int x = cell.left(); x <= cell.right(); x += 1)
                        if (page.pixel(x, y) != kWhite) ++ink;
                EXPECT_GT(ink, 10) << kRows[r].name << " variant " << v;
            }
    }

    void keep(Picture& page, const char* file) {
        // Writes nothing unless the environment variable names a directory.
        const QString dir = qEnvironmentVariable("DRILLYARD_SHEET_DIR");
        if (dir.isEmpty()) return;
        // The labels are drawn on a copy, so the tested picture stays unchanged.
        QImage out = page.image().copy();
        {
            QPainter p(&out);
            p.setPen(Qt::darkGray);
            // Font size and label positions are scaled by out.width() / 612, so the 2448-wide
            // print page gets labels four times larger.
            p.setFont(makeFont(QStringLiteral("Arial"), 10 * out.width() / 612.0));
            for (std::size_t r = 0; r < std::size(kRows); ++r)
                p.drawText(QPointF(2 * out.width() / 612.0,
                                   (kTop - 4 + int(r) * kCellH) * out.width() / 612.0),
                           QString::fromLatin1(kRows[r].name));
        }
        out.save(QDir(dir).filePath(QString::fromLatin1(file)));
    }
};

} // namespace arrows_sheet_test

using namespace arrows_sheet_test;

TEST_F(PathSheet, EveryKindPaintsInEveryDirectionOnScreen) {
    Picture page(612, 791);
    paintAll(page, 1);
    EXPECT_TRUE(host().paintFailures.isEmpty()) << host().paintFailures.join(", ").toStdString();
    expectEveryCellInked(page, 1);
    keep(page, "paths-screen.png");
}

TEST_F(PathSheet, EveryKindPaintsInEveryDirectionAtPrintScale) {
    // The print state must be on, with both multipliers at 4, before painting so the copies take
    // the page road. TearDown resets it.
    printState().printison = true;
    printState().printmultx = 4;
    printState().printmulty = 4;
    Picture page(612 * 4, 791 * 4);
    paintAll(page, 4);
    EXPECT_TRUE(host().paintFailures.isEmpty()) << host().paintFailures.join(", ").toStdString();
    expectEveryCellInked(page, 4);
    keep(page, "paths-print.png");
}
