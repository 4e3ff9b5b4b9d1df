// The border and fill opacity sliders: each step applies the slider's value to the
// selected, unlocked objects and shows it in the label above.
#include "mainwindow/StylePasses.h"
#include "mainwindow/Window1.h"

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

void Window1::Slider2_valuechanged(SliderCanvasClass*) {
    SliderCanvasClass* slider = Slider2();
    const double v = slider->value;
    drawCanvasClass& canvas = Canvas1()->model();
    bool changed = false;
    styleSelection(canvas,
                   {ObjectKind::circle, ObjectKind::rect, ObjectKind::line, ObjectKind::dotArrow,
                    ObjectKind::circleArrow, ObjectKind::polygon},
                   [v, &changed](shapeClass& o) {
                       changed = changed || o.borderop != v;
                       o.borderop = v;
                   });
    if (changed) markGestureChange({UndoGesture::BorderSlider, std::uint64_t(slider->drags)});
    showOpacityLabels();
    canvas.redraw();
}

void Window1::Slider3_valuechanged(SliderCanvasClass*) {
    SliderCanvasClass* slider = Slider3();
    const double v = slider->value;
    drawCanvasClass& canvas = Canvas1()->model();
    bool changed = false;
    if (styleSelection(canvas, {}, [v, &changed](shapeClass& o) {
            changed = changed || o.fillop != v;
            o.fillop = v;
        }))
        canvas.redraw();
    if (changed) markGestureChange({UndoGesture::FillSlider, std::uint64_t(slider->drags)});
    showOpacityLabels();
}

void Window1::showOpacityLabels() {
    StaticText18()->setText(QStringLiteral("Border Opacity %1%").arg(Slider2()->value));
    StaticText19()->setText(QStringLiteral("Fill Opacity %1%").arg(Slider3()->value));
}

} // namespace dy
