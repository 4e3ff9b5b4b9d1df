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
    const int v = Slider2()->value;
    drawCanvasClass& canvas = Canvas1()->model();
    if (styleSelection(canvas,
                       {ObjectKind::circle, ObjectKind::rect, ObjectKind::line,
                        ObjectKind::dotArrow, ObjectKind::circleArrow, ObjectKind::polygon},
                       [v](shapeClass& o) { o.borderop = v; }))
        havedragged = true;
    StaticText18()->setText(QStringLiteral("Border Opacity %1%").arg(v));
    canvas.redraw();
}

void Window1::Slider3_valuechanged(SliderCanvasClass*) {
    const int v = Slider3()->value;
    drawCanvasClass& canvas = Canvas1()->model();
    if (styleSelection(canvas, {}, [v](shapeClass& o) { o.fillop = v; })) {
        havedragged = true;
        canvas.redraw();
    }
    StaticText19()->setText(QStringLiteral("Fill Opacity %1%").arg(v));
}

} // namespace dy
