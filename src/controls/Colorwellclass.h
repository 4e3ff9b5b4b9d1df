#pragma once
// The colour well: a square of one colour in a black frame, or (border type) a band of
// the colour around a black ring and an inner square. A press that completes a double
// click raises "doubleclicked"; pressing, moving and releasing over another well carries
// this well's colour there through the main window's drop operations.
#include "controls/ControlSurface.h"
#include "platform/Color.h"

namespace dy {

class Colorwellclass : public ControlSurface {
    Q_OBJECT
public:
    explicit Colorwellclass(QWidget* parent = nullptr);

    int firstclick = 0;
    int firstx = 0;
    int firsty = 0;
    bool dubclick = false;
    bool readyfordrop = false;
    Color wellcolor{0xFFFFFFu};
    Color interiorcolor;
    bool isbordertype = false;

    // The well's drag number by its name, ignoring case: colorcanvas1-3 give 1-3,
    // colorwellclass1-12 give 4-15, any other name 0.
    static int dragNumberFor(const QString& name);
    int dragNumber() const { return dragNumberFor(objectName()); }

    void doubleclick();
    void singleclick();
    // Fills all but the outermost ring in wellcolor; the fore colour is left wellcolor.
    void fillrectcolor(Graphics& g);
    // Paints the border-type face with the band in g's fore colour, which it keeps.
    void fillbdrctclr(Graphics& g);

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;

protected:
    void Event_Paint(Graphics& g) override;

private:
    // Set by a press that started a swatch drag: only such a press may drop.
    bool dragArmed_ = false;
};

} // namespace dy
