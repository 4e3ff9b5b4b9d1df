#pragma once
// Pitch markings: lines, circles, boxes, goals and penalty spots of the nine pitch types,
// drawn around the centre of any surface at any scale onto a ground laid before them.
#include "canvas/PitchExpr.h"
#include "platform/Color.h"

#include <QString>
#include <functional>
#include <vector>

namespace dy {

class Graphics;
struct PrintState;

enum PitchType {
    kFullField = 0,
    kHalfField = 1,
    kPenaltyArea = 2,
    kPenaltyAreaVertical = 3,
    kQuadUpperLeft = 4,
    kQuadUpperRight = 5,
    kQuadLowerLeft = 6,
    kQuadLowerRight = 7,
    kNoPitch = 8,
};

enum class MarkKind { Rect, Oval, Line, Ground };
enum class MarkPen { Line, Fill, Black };

// One marking with its finished arguments: (x, y, w, h) for Rect, Oval and Ground (a ground
// repaint), (x1, y1, x2, y2) for Line.
struct PitchMark {
    MarkKind kind;
    MarkPen pen;
    int a, b, c, d;
    bool operator==(const PitchMark&) const = default;
};

// The pitch centre and the surface size for a call at scale s: cx = W / 2; cy = 396 s, or
// H / 2 while a page is printed.
PitchVars pitchVars(int surfaceWidth, int surfaceHeight, double scale, bool printing);

// The markings of a pitch type in drawing order (empty for 8 and unknown types).
std::vector<PitchMark> pitchMarks(int type, const PitchVars& vars);

// Line colour and fill colour of a scheme: scheme 0 draws pitch-green lines on white, any
// other scheme white lines on the pitch green.
Color pitchLineColor(int scheme);
Color pitchFillColor(int scheme);

// What the markings need of the canvas that draws them.
struct PitchStyle {
    int scheme = 0; // the canvas's fieldscheme: colours, and how ground is repainted
    // The stripe repaint of a rectangle (used when scheme is 2); when empty, the surface's
    // own bands are painted.
    std::function<void(Graphics& g, int x, int y, int w, int h, double scale)> stripeRepaint;
};

// Draws the markings: sets the pen size to the scale, the pen colour to the line colour,
// stores the scale in the print multipliers, then draws the type's markings.
// A null surface throws NilObjectException; failures propagate.
void drawPitchMarkings(Graphics* g, int type, double scale, const PitchStyle& style,
                       PrintState& print);

// drawPitchMarkings that always returns normally. The first failure of the run (tracked by
// print.errordrawingfield) hands its message ("Drawfield Nil Object", ...) to report; later
// failures report nothing.
void drawField(Graphics* g, int type, double scale, const PitchStyle& style, PrintState& print,
               const std::function<void(const QString&)>& report);

// A whole pitch picture: ground of the scheme, black outline, markings at the scale, with the
// centre at (W / 2, 396 s). Leaves the program's print state alone.
void paintPitch(Graphics& g, int type, int scheme, double scale = 1.0);

} // namespace dy
