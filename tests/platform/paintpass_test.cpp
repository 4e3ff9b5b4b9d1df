// One painter per paint pass: the pixels are those of a painter per primitive.
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/VectorShapes.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace dy;

namespace paintpass_test {

// Every kind of primitive, with state changes between them.
void paintEverything(Graphics& g) {
    // Exercises every Graphics primitive with state changes between them (colour, opacity, pen
    // size), so that a painter kept open across calls must still pick up each change.
    g.setForeColor(Color(0x12BD57));
    g.fillRect(0, 0, 120, 90);
    g.setOpacity(0.5);
    g.setForeColor(Color(200, 30, 40));
    g.fillOval(10, 10, 40, 30);
    g.setOpacity(1.0);
    g.setPenWidth(3);
    g.setPenHeight(2);
    g.drawRect(5, 50, 60, 30);
    g.drawOval(60, 5, 50, 40);
    g.drawLine(0, 89, 119, 0);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.drawPolygon(QPolygon({QPoint(70, 60), QPoint(110, 70), QPoint(90, 85)}));
    g.fillPolygon(QPolygon({QPoint(20, 20), QPoint(30, 25), QPoint(25, 35)}));
    OvalShape oval(30, 20);
    oval.fillColor = Color(0, 0, 255);
    oval.fill = 60;
    oval.borderColor = Color(0, 0, 0);
    oval.border = 100;
    oval.borderWidth = 2;
    oval.rotation = 0.7;
    g.drawObject(oval, 80, 50);
    g.setPixel(3, 3, Color(1, 2, 3));
    g.setForeColor(Color(0, 0, 0));
    g.setTextSize(14);
    g.drawString(QStringLiteral("Pass"), 10, 70);
    g.clearRect(100, 80, 10, 5);
    Picture pic(8, 8);
    pic.graphics().setForeColor(Color(255, 0, 255));
    pic.graphics().fillRect(2, 2, 4, 4);
    pic.mask().graphics().setForeColor(Color(255, 255, 255));
    pic.mask().graphics().fillRect(0, 0, 2, 8);
    g.drawPicture(&pic, 100, 10);
    g.drawPicture(&pic, 100, 30, 16, 16);
    g.withPainter([](QPainter& p) { p.fillRect(QRect(50, 80, 5, 5), Qt::yellow); });
}

} // namespace paintpass_test

using namespace paintpass_test;

TEST(PaintPass, OnePainterGivesThePixelsOfAPainterPerPrimitive) {
    Picture each(120, 90), pass(120, 90);
    paintEverything(each.graphics());
    {
        const Graphics::PaintPass p(pass.graphics());
        // A second PaintPass on the same Graphics, nested inside the first, must still leave the
        // pixels as painting without a pass.
        const Graphics::PaintPass nested(pass.graphics());
        paintEverything(pass.graphics());
    }
    EXPECT_EQ(each.image(), pass.image());

    QImage a(120, 90, QImage::Format_RGB32), b(120, 90, QImage::Format_RGB32);
    a.fill(Qt::white);
    b.fill(Qt::white);
    // The same comparison for a Graphics made directly over a QImage rather than owned by a
    // Picture.
    Graphics ga(&a), gb(&b);
    paintEverything(ga);
    {
        const Graphics::PaintPass p(gb);
        paintEverything(gb);
    }
    EXPECT_EQ(a, b);
}

TEST(PaintPass, AnotherGraphicsOnTheSameImageCanPaintDuringAPass) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    Graphics first(&img), second(&img);
    {
        const Graphics::PaintPass pass(first);
        first.setForeColor(Color(255, 0, 0));
        first.fillRect(0, 0, 10, 10);
        second.setForeColor(Color(0, 255, 0));
        second.fillRect(10, 0, 10, 10); // the pass painter is closed for it
        first.fillRect(20, 0, 10, 10);  // and opened again
        // Reading a pixel during the pass already sees the fill painted through the pass painter.
        EXPECT_EQ(first.pixel(5, 5), Color(255, 0, 0));
    }
    EXPECT_EQ(Color::fromQRgb(img.pixel(5, 5)), Color(255, 0, 0));
    EXPECT_EQ(Color::fromQRgb(img.pixel(15, 5)), Color(0, 255, 0));
    EXPECT_EQ(Color::fromQRgb(img.pixel(25, 5)), Color(255, 0, 0));
    // Once the pass ends, no painter remains active on the image.
    EXPECT_FALSE(img.paintingActive());
}

TEST(PaintPass, APictureDrawnFromDuringItsOwnPassKeepsLaterPixels) {
    // Drawing a picture elsewhere shares its image; a direct pixel write then must not
    // send the pass painter's later work to the shared copy.
    Picture pic(20, 20);
    Picture other(20, 20);
    {
        const Graphics::PaintPass pass(pic.graphics());
        pic.graphics().setForeColor(Color(0, 0, 255));
        pic.graphics().fillRect(0, 0, 5, 5);
        // Drawing `pic` into `other` shares pic's image data.
        other.graphics().drawPicture(&pic, 0, 0);
        pic.setPixel(19, 19, Color(255, 0, 0));
        pic.graphics().fillRect(10, 10, 5, 5);
    }
    // The fill after the pixel write still lands on pic itself.
    EXPECT_EQ(pic.pixel(12, 12), Color(0, 0, 255));
    EXPECT_EQ(pic.pixel(19, 19), Color(255, 0, 0));
    // `other` holds pic as it was at the drawPicture call, before the fill at (10, 10) was
    // painted.
    EXPECT_EQ(other.pixel(12, 12), Color(255, 255, 255));
}
