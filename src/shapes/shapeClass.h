#pragma once
// The base of every drawing object: one wide record with every field any kind needs, the
// fifteen operations every object shares and two hooks, Event_paint and Event_doubleClick,
// that the kinds answer. Objects are held by ShapePtr (reference counted).
#include "platform/Color.h"
#include "platform/SlotList.h"
#include "shapes/ObjectKind.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace dy {

class Graphics;

// What a painter works out from an object's geometry (dots, steps, text lines), kept on
// the object until that geometry changes: each painter keeps its own kind of cache and
// checks the key it stored against the object's fields before using it. Not stored, and
// never shared: a copy of an object starts without one.
struct PaintCache {
    virtual ~PaintCache() = default;
};

class shapeClass {
public:
    shapeClass() = default;
    virtual ~shapeClass() = default;
    shapeClass(const shapeClass&) = delete;

    // Copies every field of the base record from `source`: the one copy of an object's
    // fields (Duplicate). Fields a kind adds keep their values. The copy starts with no
    // paint cache: each object keeps its own.
    void copyFieldsFrom(const shapeClass& source) {
        *this = source;
        paintCache.reset();
    }

    // The ObjectKind code of the object's class; 255 (ObjectKind::unknownStored) for a plain
    // object, which is what a document stores for it.
    virtual std::int32_t kindCode() const { return ObjectKind::unknownStored; }

    // Fields, in declaration order. Coordinates are canvas pixels (page pixels for print
    // copies); colours 0xRRGGBB; opacities 0..100.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool selected = false;
    std::int32_t theHandle = 0;  // last handle hit (codes in Handles.h); not stored
    bool draggingHandle = false; // a handle drag is under way; not stored

protected:
    std::int32_t lineSize = 0; // pen size draw() sets; 0 until init(); see setLineSize

public:
    std::int32_t segments = 0; // 1000 for path kinds
    std::int32_t order = 0;    // 2 for path kinds (not the stacking order)
    std::int32_t x1 = 0;       // start point of a line or path
    std::int32_t x2 = 0;       // end point; arrow heads sit here
    std::int32_t y1 = 0;
    std::int32_t y2 = 0;
    std::int32_t c0x = 0; // first control point, belongs to the start point
    std::int32_t c1x = 0; // second control point, belongs to the end point
    std::int32_t c0y = 0;
    std::int32_t c1y = 0;
    bool orderchanged = false;
    double borderop = 0; // border opacity
    Color borderclr;     // border colour; label colour of markers and checker players
    double borderwdth = 0;
    double fillop = 0; // fill opacity; footprints pick their picture set by it
    Color fillclr;     // fill colour; line colour of paths, text colour, cone and bib colour
    double rotatradians = 0;
    std::int32_t rotatex = 0; // rotation centre in rotate mode
    std::int32_t rotatey = 0;
    bool locked = false;
    bool targeted = false; // under the mouse: draw() adds the centre target; not stored
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString font; // carried over by copies and roster labels; not stored
    std::int32_t fontsize = 0;
    std::int32_t stringheight = 0;
    std::int32_t wrapwidth = 0;
    QString textfont;
    QString text; // text box text; player and marker label; polygon vertices "x,y x,y ..."
    SlotList<double> grouplist; // group identifiers, innermost first, outermost last
    bool parametric = false;    // path object: cubic Bezier x1,y1 -> c0 -> c1 -> x2,y2
    std::int32_t cot = 0;       // index of the middle path sample
    std::int32_t cotx = 0;      // middle sample: the centre target of a path object
    std::int32_t coty = 0;
    bool pictureobject = false; // figure or text box: no target ring
    bool polyobject = false;    // circle, rectangle or line
    bool ghost = false;
    std::int32_t picref = 0;       // 1: bunch of balls; 1..4: goalkeeper picture
    SlotList<std::int32_t> countx; // sampled path points; only slot 0 = not sampled yet
    SlotList<std::int32_t> county;
    std::int32_t endgap = 0;    // length left free at the start when sampling
    std::int32_t interval = 0;  // spacing of the samples
    bool isprintobject = false; // a print copy in page pixels; not stored
    QString markerlistname;
    std::int32_t alignment = 0;             // text alignment: <=1 left, 2 centred, 3 right
    std::shared_ptr<PaintCache> paintCache; // not stored; see PaintCache
    // The arguments of the last generatepoints that gave no samples, so that an empty
    // result is kept like any other until the arguments change. Not stored.
    std::array<std::int32_t, 10> emptySamplesFor{};
    bool emptySamplesKnown = false;

    // The fifteen shared operations. Only init may be replaced by a kind.
    // Paints the object: pen size, the kind's Event_paint, handles, then the target when
    // targeted. Handles and target are those of the canvas object at obji / targi.
    virtual void draw(Graphics& g) final;
    virtual void drawSelection(Graphics& g) final; // Handles.cpp
    virtual bool withinMe(std::int32_t x, std::int32_t y) final;
    virtual void toggleSelection() final;
    virtual bool withinHandle(std::int32_t x, std::int32_t y) final; // Handles.cpp
    virtual void doubleClicked() final;
    virtual void setLineSize(std::int32_t n) final; // accepts 1..24, ignores the rest
    virtual std::int32_t getLineSize() const final;
    virtual void init(); // pen size 1
    virtual void drawarrowhandles1(Graphics& g) final;
    virtual void drawarrowhandles2(Graphics& g) final;
    virtual bool withinTarget(std::int32_t x, std::int32_t y) final; // Targets.cpp
    virtual void drawtarget(Graphics& g) final;                      // Targets.cpp
    virtual void drawrotatecenter(Graphics& g) final;                // Targets.cpp
    // Samples the Bezier path into countx/county and sets cot, cotx, coty (PathSampling.cpp).
    virtual void generatepoints(std::int32_t px1, std::int32_t py1, std::int32_t px2,
                                std::int32_t py2, std::int32_t pc0x, std::int32_t pc0y,
                                std::int32_t pc1x, std::int32_t pc1y, std::int32_t pendgap,
                                std::int32_t pinterval, std::int32_t ignored) final;

protected:
    // The two events. A plain object answers neither: it paints nothing of its own.
    virtual void Event_paint(Graphics& g);
    virtual void Event_doubleClick();

private:
    // Only copyFieldsFrom assigns; the kinds stay non-copyable (no slicing).
    shapeClass& operator=(const shapeClass&) = default;
};

using ShapePtr = std::shared_ptr<shapeClass>;

} // namespace dy
