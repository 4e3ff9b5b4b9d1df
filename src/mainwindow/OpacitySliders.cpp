// The border and fill opacity sliders: each step applies the slider's value to the
// selected, unlocked objects and shows it in the label above.
#include "controls/ControlEvents.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/StylePasses.h"
#include "mainwindow/Window1.h"
#include "shapes/ObjectKind.h"

namespace dy {

void Window1::installSliderHandlers() {
    setHandler(QStringLiteral("Slider2_valuechanged"), [this](QObject* c, EventArgs&) {
        Slider2_valuechanged(checkedCast<SliderCanvasClass>(c));
        return false;
    });
    setHandler(QStringLiteral("Slider3_valuechanged"), [this](QObject* c, EventArgs&) {
        Slider3_valuechanged(checkedCast<SliderCanvasClass>(c));
        return false;
    });
}

namespace {

// One slider step over the selection's objects of the kinds: how many took the value, and
// whether any of them held another one (only that is a change worth an undo step).
struct OpacityStep {
    int visited = 0;
    bool changed = false;
};

OpacityStep setOpacity(drawCanvasClass& canvas, KindSet kinds, double shapeClass::*field,
                       double value) {
    OpacityStep step;
    step.visited = styleSelection(canvas, kinds, [&](shapeClass& o) {
        step.changed = assign(o.*field, value) || step.changed;
    });
    return step;
}

} // namespace

void Window1::Slider2_valuechanged(SliderCanvasClass*) {
    SliderCanvasClass* slider = Slider2();
    drawCanvasClass& canvas = Canvas1()->model();
    const OpacityStep step =
        setOpacity(canvas,
                   {ObjectKind::circle, ObjectKind::rect, ObjectKind::line, ObjectKind::dotArrow,
                    ObjectKind::circleArrow, ObjectKind::polygon},
                   &shapeClass::borderop, slider->value);
    if (step.changed) markGestureChange({UndoGesture::BorderSlider, std::uint64_t(slider->drags)});
    showOpacityLabels();
    canvas.redraw();
}

void Window1::Slider3_valuechanged(SliderCanvasClass*) {
    SliderCanvasClass* slider = Slider3();
    drawCanvasClass& canvas = Canvas1()->model();
    const OpacityStep step = setOpacity(canvas, {}, &shapeClass::fillop, slider->value);
    if (step.visited > 0) canvas.redraw();
    if (step.changed) markGestureChange({UndoGesture::FillSlider, std::uint64_t(slider->drags)});
    showOpacityLabels();
}

void Window1::showBorderOpacity(int value) {
    Slider2()->value = value;
    Slider2()->candraw();
    showOpacityLabels();
}

void Window1::showFillOpacity(int value) {
    Slider3()->value = value;
    Slider3()->candraw();
    showOpacityLabels();
}

// The captions read as the window's layout gives them at the start: "Border opacity 100%".
void Window1::showOpacityLabels() {
    StaticText18()->setText(QStringLiteral("Border opacity %1%").arg(Slider2()->value));
    StaticText19()->setText(QStringLiteral("Fill opacity %1%").arg(Slider3()->value));
}

} // namespace dy
