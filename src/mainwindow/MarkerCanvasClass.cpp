/*
 * Paints the marker-list panel: each shown list gets a row with its badge, name and two colour
 * swatches, composed in an offscreen image and then copied onto the target graphics. The
 * no-argument candraw paints through the panel's own graphics and the canvas it is attached to;
 * the other takes both, as the Paint handler does. paintfrom, the 1-based index of the top list,
 * is clamped here before use, so scroll code may leave it out of range.
 */
#include "mainwindow/MarkerCanvasClass.h"

#include "canvas/drawCanvasClass.h"
#include "shapes/figures/MarkerBadge.h"

namespace dy {
namespace {

constexpr int kRows = 5;
constexpr int kRowHeight = 20;
const Color kBlack(0x000000);
const Color kSeparator(180, 180, 180);
const Color kDefaultDot(120, 120, 120);
const Color kWhite(0xFFFFFF);

// Row geometry is fixed: badge at x 4, name at 27, dot swatch at 90 and number swatch at 115, each
// a black 16-pixel frame around a 14-pixel fill; the double-click areas in the marker panel
// handlers lie within these spans.
void drawRow(Graphics& g, int y0, Color dot, Color number, const QString& badgeText,
             const QString& name) {
    if (const PicturePtr badge = markerBadge(dot, number, badgeText))
        g.drawPicture(badge.get(), 4, y0 + 2);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setBold(false);
    g.setForeColor(kBlack);
    g.setTextFont(QStringLiteral("System"));
    g.setTextSize(11);
    g.drawString(name, 27, y0 + 13);
    g.drawRect(90, y0 + 2, 16, 16);
    g.setForeColor(dot);
    g.fillRect(91, y0 + 3, 14, 14);
    g.setForeColor(kBlack);
    g.drawRect(115, y0 + 2, 16, 16);
    g.setForeColor(number);
    g.fillRect(116, y0 + 3, 14, 14);
}

} // namespace

void MarkerCanvasClass::candraw() {
    candraw(graphics(), &theCanvas());
}

void MarkerCanvasClass::candraw(Graphics& g, drawCanvasClass* canvas) {
    const int W = width(), H = height();
    // The refresh timer repaints every 200 ms: the picture is made again only on a new size.
    if (mpic_.size() != QSize(W, H)) mpic_ = QImage(W, H, QImage::Format_RGB555);
    mpic_.fill(Qt::white);
    // markerlist is 1-based and ubound is its last index, so 0 means no lists; a null canvas is
    // treated the same way.
    const int n = canvas ? canvas->markerlist.ubound() : 0;
    if (n == 0) {
        // The placeholder row, on a cleared panel.
        g.clearRect(0, 0, g.width(), g.height());
        drawRow(g, 0, kDefaultDot, kWhite, QStringLiteral("1"), QStringLiteral("Markers 1"));
        return;
    }
    // The top row stays within the lists after they changed (a document read, an undo).
    paintfrom = qBound(1, paintfrom, qMax(1, n - 4));
    {
        Graphics mg(&mpic_);
        // Stops after five rows or the last list, whichever comes first; each row gets a grey
        // separator along its bottom edge.
        for (int i = paintfrom, r = 1; i <= n && r <= kRows; ++i, ++r) {
            const Markerthreadclass& list = *canvas->markerlist.at(i);
            const int y0 = kRowHeight * (r - 1);
            drawRow(mg, y0, list.dotcolor, list.textcolor, QString::number(list.count + 1),
                    list.givenname);
            mg.setForeColor(kSeparator);
            mg.drawLine(0, kRowHeight * r, W, kRowHeight * r);
        }
        mg.setForeColor(kSeparator);
        mg.drawLine(W - 1, 0, W - 1, H);
    }
    g.drawImage(mpic_, QRect(0, 0, W, H));
}

} // namespace dy
