// Pixel rules of the graphics context.
#include "platform/Graphics.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace dy;

namespace graphics_test {
// These tests expect a new Picture to be all kPaper, so any kInk pixel was drawn.
const Color kInk(0x000000);
const Color kPaper(0xFFFFFF);

// Counts ink pixels and returns their bounding box.
int inked(const Picture& pic, QRect* box = nullptr) {
    int n = 0;
    QRect r;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixel(x, y) == kInk) {
                ++n;
                // Uniting a null QRect with a pixel gives that pixel, so the box grows from the
                // first ink pixel. With no ink it stays null.
                r = r.united(QRect(x, y, 1, 1));
            }
    if (box) *box = r;
    return n;
}
} // namespace graphics_test

using namespace graphics_test;

// A 5 by 6 fill from (3,4) gives 30 pixels covering columns 3 to 7 and rows 4 to 9, with no extra
// edge row or column.
TEST(Graphics, FillRectFillsExactlyWByH) {
    Picture pic(20, 20);
    pic.graphics().setForeColor(kInk);
    pic.graphics().fillRect(3, 4, 5, 6);
    QRect box;
    EXPECT_EQ(inked(pic, &box), 30);
    EXPECT_EQ(box, QRect(3, 4, 5, 6));
}

TEST(Graphics, OutlinesLieInsideTheirBox) {
    struct Case {
        const char* name;
        int pen;
        bool oval;
    };
    const Case cases[] = {
        {"rect 1", 1, false}, {"rect 3", 3, false}, {"oval 1", 1, true}, {"oval 2", 2, true}};
    for (const auto& c : cases) {
        Picture pic(40, 40);
        Graphics& g = pic.graphics();
        g.setForeColor(kInk);
        g.setPenWidth(c.pen);
        g.setPenHeight(c.pen);
        if (c.oval)
            g.drawOval(5, 6, 20, 15);
        else
            g.drawRect(5, 6, 20, 15);
        QRect box;
        inked(pic, &box);
        EXPECT_TRUE(QRect(5, 6, 20, 15).contains(box)) << c.name;
        EXPECT_EQ(pic.pixel(15, 13), kPaper) << c.name; // centre stays empty
        if (!c.oval) {
            // The pen stays inside the box. The top and bottom edges each take pen rows of the
            // full width 20, and the sides take pen columns of the 15 - 2*pen rows left. For pen 3
            // that is 2*3*20 + 2*3*9 = 174.
            EXPECT_EQ(inked(pic), 2 * c.pen * 20 + 2 * c.pen * (15 - 2 * c.pen)) << c.name;
        }
    }
}

TEST(Graphics, LinesIncludeBothEndsAndWidePensHangDownRight) {
    Picture pic(30, 30);
    Graphics& g = pic.graphics();
    g.setForeColor(kInk);
    // Both ends are drawn, so x from 2 to 12 gives 11 pixels.
    g.drawLine(2, 3, 12, 3);
    EXPECT_EQ(inked(pic), 11);
    Picture wide(30, 30);
    wide.graphics().setForeColor(kInk);
    wide.graphics().setPenWidth(3);
    wide.graphics().setPenHeight(2);
    // The pen's top-left corner visits rows 5 to 10, and a 3x2 pen adds two columns to the right
    // and one row below. That covers rows 5 to 11, 7 rows times 3 columns = 21 pixels.
    wide.graphics().drawLine(5, 5, 5, 10);
    QRect box;
    EXPECT_EQ(inked(wide, &box), 3 * 7);
    EXPECT_EQ(box, QRect(5, 5, 3, 7));
}

TEST(Graphics, StateIsKeptBetweenCalls) {
    Picture pic(10, 10);
    Graphics& g = pic.graphics();
    g.setForeColor(Color(0xFF0000));
    g.setPenWidth(2);
    // graphics() returns the same object each time, so state set through one reference is seen by
    // the next call.
    EXPECT_EQ(&g, &pic.graphics());
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(pic.graphics().foreColor(), Color(0xFF0000));
    EXPECT_EQ(pic.graphics().penWidth(), 2);
    EXPECT_EQ(pic.pixel(0, 0), Color(0xFF0000));
}

TEST(Picture, MaskWhiteHidesBlackShowsGreyBlends) {
    Picture src(3, 1);
    src.graphics().setForeColor(kInk);
    src.graphics().fillRect(0, 0, 3, 1);
    // Per mask pixel, white hides the black source, black shows it, and grey 0x80 gives a blend,
    // checked loosely between 100 and 155.
    Picture& m = src.mask();
    m.setPixel(0, 0, Color(0xFFFFFF));
    m.setPixel(1, 0, Color(0x000000));
    m.setPixel(2, 0, Color(0x808080));
    Picture dst(3, 1); // white
    dst.graphics().drawPicture(&src, 0, 0);
    EXPECT_EQ(dst.pixel(0, 0), kPaper);
    EXPECT_EQ(dst.pixel(1, 0), kInk);
    const int grey = dst.pixel(2, 0).red();
    EXPECT_GT(grey, 100);
    EXPECT_LT(grey, 155);
}

TEST(Picture, ComposedImageFollowsLaterChanges) {
    Picture src(2, 2);
    // The mask is made before the source changes. The second drawPicture must show the later black
    // fill, not the white of the first.
    src.mask();
    Picture dst(2, 2);
    dst.graphics().drawPicture(&src, 0, 0);
    EXPECT_EQ(dst.pixel(0, 0), kPaper);
    src.graphics().setForeColor(kInk);
    src.graphics().fillRect(0, 0, 2, 2);
    dst.graphics().drawPicture(&src, 0, 0);
    EXPECT_EQ(dst.pixel(0, 0), kInk);
}

TEST(Graphics, SizeFollowsAReplacedImage) {
    QImage backing(10, 20, QImage::Format_RGB32);
    // The width and height checks expect the replaced image's size, so Graphics reads its size
    // through the pointer on each call.
    Graphics g(&backing);
    backing = QImage(30, 40, QImage::Format_RGB32);
    EXPECT_EQ(g.width(), 30);
    EXPECT_EQ(g.height(), 40);
}

// Text is drawn at its baseline in the state's font; each paragraph end (CR, LF or CR LF)
// starts a line one line height lower, as if each line were drawn on its own.
TEST(Graphics, TextLinesFollowParagraphEndsOneLineHeightApart) {
    // With text given, the lambda draws it through drawString at baseline 20. With a null text, it
    // draws each expected line itself with QPainter at baseline 20 + n*textHeight in the same
    // font, which gives the reference image.
    auto drawn = [](const QStringList& lines, const QString& text) {
        auto pic = std::make_unique<Picture>(120, 80);
        Graphics& g = pic->graphics();
        g.setForeColor(kInk);
        g.setTextFont(QStringLiteral("Arial"));
        g.setTextSize(14);
        if (!text.isNull()) {
            g.drawString(text, 5, 20);
            return pic;
        }
        for (int n = 0; n < lines.size(); ++n) {
            QImage& img = pic->mutableImage();
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(g.currentFont());
            p.setPen(kInk.toQColor());
            p.drawText(QPointF(5, 20 + n * g.textHeight()), lines[n]);
        }
        return pic;
    };
    struct Case {
        QString text;
        QStringList lines;
    };
    // In the last case CR, LF and LF give four lines, the third empty, because two LFs in a row
    // leave an empty paragraph.
    const Case cases[] = {{"Player 7", {"Player 7"}},
                          {"", {""}},
                          {"ab\ncd", {"ab", "cd"}},
                          {"ab\r\ncd", {"ab", "cd"}},
                          {"ab\rcd\n\nef", {"ab", "cd", "", "ef"}}};
    for (const Case& c : cases) {
        const auto got = drawn({}, c.text);
        EXPECT_EQ(got->image(), drawn(c.lines, QString())->image()) << c.text.toStdString();
    }
    // A second line and any text must change the image, so a reference that draws nothing cannot
    // pass the comparisons above.
    EXPECT_NE(drawn({}, "ab\ncd")->image(), drawn({}, "ab")->image());
    EXPECT_NE(drawn({}, "ab")->image(), drawn({}, "")->image());
}

// Fonts by name, pixel size and style: every argument counts, asked in any order and again.
TEST(Graphics, FontsFollowEveryArgument) {
    struct Case {
        QString name;
        double size;
        bool bold, italic, underline;
        QString family;
        int pixels;
    };
    // Requested names can come back as another family, such as Arial as Liberation Sans and geneva
    // as DejaVu Sans. A size of 10.6 rounds to 11 pixels, and a size of 0 gives 12 pixels.
    const Case cases[] = {
        {"Arial", 10, true, false, false, "Liberation Sans", 10},
        {"Arial", 10, false, false, false, "Liberation Sans", 10},
        {"Arial", 10, false, true, false, "Liberation Sans", 10},
        {"Arial", 10, false, false, true, "Liberation Sans", 10},
        {"Arial", 10.6, false, false, false, "Liberation Sans", 11},
        {"Arial", 0, false, false, false, "Liberation Sans", 12},
        {"system", 10, true, false, false, "Liberation Sans", 10},
        {"geneva", 10, true, false, false, "DejaVu Sans", 10},
        {"Liberation Serif", 14, false, false, false, "Liberation Serif", 14},
    };
    // Each case is asked three times in turn, so an earlier call with other arguments must not
    // change the font a later call returns.
    for (int round = 1; round <= 3; ++round)
        for (const Case& c : cases) {
            const QFont f = makeFont(c.name, c.size, c.bold, c.italic, c.underline);
            EXPECT_EQ(f.family(), c.family) << c.name.toStdString() << " round " << round;
            EXPECT_EQ(f.pixelSize(), c.pixels) << c.size;
            EXPECT_EQ(f.bold(), c.bold);
            EXPECT_EQ(f.italic(), c.italic);
            EXPECT_EQ(f.underline(), c.underline);
        }
}
