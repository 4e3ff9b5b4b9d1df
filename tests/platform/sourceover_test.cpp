// Blending premultiplied pixels by hand gives drawImage's pixels to the bit.
#include "platform/SourceOver.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace dy;

TEST(SourceOver, GivesTheBitsOfDrawImage) {
    // Every source alpha, with colours of every premultiplied range, over noise of both formats
    // the canvas paints on; rows of many lengths and places so that every split of four-pixel
    // steps and tails is blended.
    QRandomGenerator rng(3);
    QImage src(256 * 8, 1, QImage::Format_ARGB32_Premultiplied);
    auto* s = reinterpret_cast<quint32*>(src.bits());
    for (int i = 0; i < src.width(); ++i) {
        const quint32 a = quint32(i % 256);
        const auto channel = [&] { return a ? rng.bounded(a + 1) : 0u; };
        s[i] = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
    }
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage base(src.width() + 16, 3, QImage::Format_ARGB32);
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x)
                base.setPixel(x, y, rng.generate());
        base = base.convertToFormat(format);
        for (int length = 1; length <= 13; ++length)
            for (int at = 0; at < 5; ++at) {
                QImage drawn = base.copy(), expected = base.copy();
                for (int first = 0; first + length <= src.width(); first += length) {
                    blendSourceOver(reinterpret_cast<quint32*>(drawn.scanLine(1)) + at + first,
                                    s + first, length);
                    QPainter p(&expected);
                    p.drawImage(QPoint(at + first, 1), src.copy(first, 0, length, 1));
                }
                ASSERT_EQ(drawn, expected) << format << " length " << length << " at " << at;
            }
    }
}
