// Back to a plain canvas: nothing selected, no tool clicks pending, no polygon being
// entered, no tool armed, the hidden readouts empty.
#include "canvas/drawCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

namespace dy {

void Window1::Clearbuttonsnfields() {
    drawCanvasClass& canvas = Canvas1()->model();
    for (std::int32_t i = 1; i <= canvas.objectCount(); ++i)
        canvas.objectList[i]->selected = false;
    // A group left selected with none of its members would stay selected unseen, and
    // Delete or the alignment commands would act on it.
    for (std::int32_t i = 1; i <= canvas.grouplist.ubound(); ++i)
        canvas.grouplist[i]->selected = false;
    canvas.firstdownx = 0;
    canvas.firstdowny = 0;
    canvas.secdownx = 0;
    canvas.secdowny = 0;
    for (TextField* f : {EditField1(), EditField2(), EditField3(), EditField4(), EditField5(),
                         EditField6(), EditField7(), EditField8()})
        f->setText(QString());
    canvas.pendingPolygon.reset();
    canvas.candraw(Canvas1()->graphics());
    tryingtodraw = false;
}

} // namespace dy
