/*
 * Draws the screen-only overlays: a dotted outline of the printable page, cut short to the part
 * the window shows, and the formations editor's instructions as a grey watermark. watermarkKind
 * picks the player word from the edited formation's key, applytext builds the text from it, and
 * addwatermark draws it.
 */
#include "canvas/PageOverlays.h"

#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace dy {

QString watermarkKind(const QString& formationKey) {
    return formationKey.contains(QLatin1String("defend")) ? QStringLiteral("defender")
                                                          : QStringLiteral("attacker");
}

void drawCanvasClass::drawprintingmargins(Graphics& g) {
    try {
        const Color black;
        const int right = std::min(kMarginRight, g.width());
        // While the main window is closed or hidden, nothing is drawn.
        if (!host().mainWindowOpened() || !host().mainWindowVisible()) return;
        const int windowHeight = host().mainWindowHeight();
        for (int x = kMarginNear; x <= right; x += 2) {
            g.setPixel(x, kMarginNear, black);
            if (windowHeight >= kBottomEdgeMinHeight) g.setPixel(x, kMarginBottom, black);
        }
        // The side edges stop where the window stops showing the canvas.
        const int sideEnd = std::min(kMarginBottom, windowHeight - 16);
        // Dots fall on even rows only. The break ends the side edges near the window's bottom: in
        // a 500-pixel window the loop stops at row 447, so the last dot is on row 446.
        for (int y = kMarginNear; y <= sideEnd; ++y) {
            if (y % 2 == 0) {
                g.setPixel(kMarginNear, y, black);
                g.setPixel(kMarginRight, y, black);
            }
            if (y + kCanvasTopInWindow >= windowHeight - 35) break;
        }
    } catch (const Failure& f) {
        // Reported after the paint; the painting goes on.
        if (f.kind() == FailureKind::NilObject)
            host().reportPaintFailure(failureMessage(QStringLiteral("Paint margins"), f.kind()));
        else if (f.kind() == FailureKind::TypeMismatch)
            host().reportPaintFailure(
                failureMessage(QStringLiteral("Paint margins"), f.kind(), true));
    } catch (const std::exception&) {
    }
}

QString drawCanvasClass::applytext(const QString& kind) const {
    // Lines end in CR, and each doubled CR leaves a blank line between the steps.
    const QString cr(QChar(13));
    return QStringLiteral("1. Edit your formation by moving players as needed.") + cr + cr +
           QStringLiteral("2. Only ") + kind +
           QStringLiteral("s will be recorded upon 'Save & Close'.") + cr + cr +
           QStringLiteral("3. When you are finished, hit the 'Save & Close' button.");
}

void drawCanvasClass::addwatermark(Graphics& g) {
    g.setTextFont(kWatermarkFont);
    g.setTextSize(kWatermarkSize);
    g.setForeColor(kWatermarkColor);
    // The editor's key is read without creating the editor window.
    const QString kind = watermarkKind(host().formationKeyInEdit());
    g.drawString(applytext(kind), kWatermarkX, kWatermarkBaseline, kWatermarkWrap);
}

} // namespace dy
