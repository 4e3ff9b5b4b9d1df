#include "canvas/NewText.h"

#include "platform/Graphics.h"
#include "shapes/PreferencesModule.h"
#include "shapes/shapeClass.h"

namespace dy {

NewTextStyle newTextStyle(std::int32_t size, TextToggles toggles) {
    NewTextStyle s;
    s.font = PreferencesModule().prefFont;
    if (s.font.trimmed().isEmpty()) s.font = QStringLiteral("system");
    s.size = size;
    s.toggles = toggles;
    return s;
}

void measureIn(Graphics& g, const NewTextStyle& style) {
    g.setTextFont(style.font);
    g.setTextSize(style.size);
    g.setBold(style.toggles.bold);
    g.setItalic(style.toggles.italic);
    g.setUnderline(style.toggles.underline);
}

void giveTextStyle(shapeClass& box, const NewTextStyle& style) {
    box.textfont = style.font;
    box.font = style.font;
    box.fontsize = style.size;
    box.bold = style.toggles.bold;
    box.italic = style.toggles.italic;
    box.underline = style.toggles.underline;
}

} // namespace dy
