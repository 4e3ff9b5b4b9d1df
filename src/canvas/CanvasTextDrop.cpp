// Text dropped on the canvas (a roster name, or text from another program): one selected
// text box per text, in the text panel's font, size and style and the fill well's colour.
#include "canvas/MouseGuard.h"
#include "canvas/NewText.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <algorithm>

namespace dy {

namespace {

// A text holding line ends is as wide as its widest line.
int widestLine(const Graphics& g, const QString& text) {
    int w = 0;
    const QStringList lines = QString(text)
                                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& line : lines)
        w = std::max(w, g.stringWidth(line));
    return w;
}

} // namespace

void drawCanvasClass::Event_DropObject(const QStringList& texts, std::int32_t x, std::int32_t y) {
    runMouseEvent(host(), kDropMessages, [&] {
        Graphics* surface = host().canvasSurface();
        Graphics& g = *checkNotNil(surface);
        const QPoint delta = host().dragPlayerDelta();
        std::int64_t line = std::int64_t(y) + g.textHeight();
        for (const QString& dropped : texts) {
            QString text = dropped;
            text.remove(QChar(0));
            DeselectAll();
            const NewTextStyle style = newTextStyle(host().fontSizeValue(), host().textToggles());
            measureIn(g, style);
            const std::int32_t w = toInt32(widestLine(g, text) + 2.0);
            const std::int32_t h = g.textHeight();
            addObjectWithKeys(ObjectKind::text, x, toInt32(double(line)), w, h);
            shapeClass& o = *checkNotNil(objectList[objectCount()]);
            o.text = text;
            o.left = toInt32(double(x) - delta.x());
            o.top = toInt32(double(line) - h - delta.y());
            o.width = w;
            o.wrapwidth = w;
            o.height = h;
            giveTextStyle(o, style);
            o.pictureobject = true;
            o.fillclr = o.fillclr == Color(255, 255, 255) ? Color(0, 0, 0) : host().fillWellColor();
            o.selected = true;
            line += h;
        }
        redraw();
    });
}

} // namespace dy
