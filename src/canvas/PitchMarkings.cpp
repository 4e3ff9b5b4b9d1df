/*
 * Turns a pitch type's compiled table into concrete markings and draws them on a surface.
 * pitchVars fixes the centre and the size, pitchMarks adds the type's left offset F and evaluates
 * each row's four expressions, and drawPitchMarkings maps each mark to a draw call in the scheme's
 * colours. drawField wraps that drawing so that a failure is reported at most once per run.
 * paintPitch builds a standalone picture with a private print state.
 */
#include "canvas/PitchMarkings.h"

#include "canvas/PitchGround.h"
#include "canvas/PitchTables.h"
#include "canvas/PrintState.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"

namespace dy {

PitchVars pitchVars(int surfaceWidth, int surfaceHeight, double scale, bool printing) {
    PitchVars v;
    v.s = scale;
    v.W = surfaceWidth;
    v.H = surfaceHeight;
    v.cx = double(surfaceWidth) / 2;
    v.cy = printing ? double(surfaceHeight) / 2 : 396 * scale;
    return v;
}

namespace {

// This is the offset F that some tables use. For W 600 and s 1, HalfLeftOfBox gives
// Floor((300-220)/2) = 40.
double leftOffset(OffsetRule rule, const PitchVars& v) {
    switch (rule) {
    case OffsetRule::HalfLeftOfBox:
        return Floor((v.cx - 220 * v.s) / 2);
    case OffsetRule::TwoScale:
        return toInt32(2 * v.s);
    case OffsetRule::None:
        break;
    }
    return 0;
}

} // namespace

std::vector<PitchMark> pitchMarks(int type, const PitchVars& vars) {
    std::vector<PitchMark> out;
    const PitchTable* table = pitchTable(type);
    if (!table) return out;
    // The variables are copied, so the offset set here never reaches the caller's copy.
    PitchVars v = vars;
    v.F = leftOffset(table->offset, v);
    out.reserve(table->rows.size());
    for (const PitchRow& r : table->rows)
        out.push_back({r.kind, r.pen, r.args[0].arg(v), r.args[1].arg(v), r.args[2].arg(v),
                       r.args[3].arg(v)});
    return out;
}

Color pitchLineColor(int scheme) {
    return scheme == kSchemeWhite ? PreferencesModule().fieldcolor : Color(0xFFFFFF);
}

Color pitchFillColor(int scheme) {
    return scheme == kSchemeWhite ? Color(0xFFFFFF) : PreferencesModule().fieldcolor;
}

void drawPitchMarkings(Graphics* g, int type, double scale, const PitchStyle& style,
                       PrintState& print) {
    if (!g) throw NilObjectException();
    const int pen = toInt32(scale);
    g->setPenWidth(pen);
    g->setPenHeight(pen);
    const Color line = pitchLineColor(style.scheme);
    const Color fill = pitchFillColor(style.scheme);
    g->setForeColor(line);
    const PitchVars v = pitchVars(g->width(), g->height(), scale, print.printison);
    // The stripe repaint below receives printmulty, so it always gets the scale stored here.
    print.printmultx = scale;
    print.printmulty = scale;

    for (const PitchMark& m : pitchMarks(type, v)) {
        // The pen colour is set anew for each mark; Black marks use a default-constructed Color.
        g->setForeColor(m.pen == MarkPen::Line ? line : m.pen == MarkPen::Fill ? fill : Color());
        switch (m.kind) {
        case MarkKind::Rect:
            g->drawRect(m.a, m.b, m.c, m.d);
            break;
        case MarkKind::Oval:
            g->drawOval(m.a, m.b, m.c, m.d);
            break;
        case MarkKind::Line:
            g->drawLine(m.a, m.b, m.c, m.d);
            break;
        // A ground mark restores the ground under a marking. Outside the striped scheme it is a
        // plain fill in the fill colour. In the striped scheme it is the canvas's own repaint when
        // one is given, and otherwise the bands of this surface's height.
        case MarkKind::Ground:
            if (style.scheme != kSchemeStriped)
                g->fillRect(m.a, m.b, m.c, m.d);
            else if (style.stripeRepaint)
                style.stripeRepaint(*g, m.a, m.b, m.c, m.d, print.printmulty);
            else
                paintStripes(*g, m.a, m.b, m.c, m.d, stripeBandHeight(g->height()));
            break;
        }
    }
}

void drawField(Graphics* g, int type, double scale, const PitchStyle& style, PrintState& print,
               const std::function<void(const QString&)>& report) {
    QString message;
    try {
        drawPitchMarkings(g, type, scale, style, print);
        return;
    } catch (const Failure& f) {
        message = failureMessage(QStringLiteral("Drawfield"), f.kind());
    } catch (...) {
        // Other failures end the drawing without a message.
    }
    // The flag is set on the first failure even when there is no message, so any later failure in
    // the same run stays silent.
    if (print.errordrawingfield) return;
    print.errordrawingfield = true;
    if (!message.isEmpty() && report) report(message);
}

void paintPitch(Graphics& g, int type, int scheme, double scale) {
    // A local print state keeps the multipliers and the error flag written during drawing away
    // from the program's own.
    PrintState local;
    paintPitchGround(g, scheme, stripeBandHeight(g.height()));
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(Color(0x000000));
    g.drawRect(0, 0, g.width(), g.height());
    drawPitchMarkings(&g, type, scale, PitchStyle{scheme, {}}, local);
}

} // namespace dy
