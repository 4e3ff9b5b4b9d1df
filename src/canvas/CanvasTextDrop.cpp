// Text dropped on the canvas (a roster name, or text from another program): one selected
// text box per text, in the text panel's font, size and style and the fill well's colour.
#include "canvas/MouseGuard.h"
#include "canvas/NewText.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace dy {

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
            // A text holding line ends is as wide as its widest line.
            const std::int32_t w = newLabelWidth(g, style, text, 2);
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
