#pragma once
// The opacity slider: a track picture across the control and a thumb picture dragged
// along it; value 0 to 100. Every drag step raises "valuechanged".
#include "controls/ControlSurface.h"

#include <functional>

namespace dy {

class SliderCanvasClass : public ControlSurface {
    Q_OBJECT
public:
    explicit SliderCanvasClass(QWidget* parent = nullptr);

    PicturePtr mpic;
    int value = 0;
    int maximum = 0;
    int startx = 0;
    int changevalue = 0;
    int startdragvalue = 0;
    int drags = 0; // thumb presses so far: tells one drag from the next

    // Where the track and thumb pictures come from (the asset accessors by default).
    using PictureSource = std::function<PicturePtr()>;
    void setPictureSources(PictureSource track, PictureSource thumb);

    void candraw();
    bool iswithinthumb(int x, int y) const;
    void candrawchange();
    void triggerthevaluechange();

    // The thumb's width: the SliderThumb picture's, or the drawn stand-in's.
    int thumbWidth() const;
    // The thumb's left edge for a value.
    int thumbLeft(int v) const;
    // The value a drag step gives for a thumb right edge R (0 to maximum).
    int valueForRightEdge(int R) const;

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;

protected:
    void Event_Open() override;
    void Event_Paint(Graphics& g) override;

private:
    void paintWith(int v);
    int scale() const { return maximum > 0 ? maximum : 100; }

    PictureSource track_;
    PictureSource thumb_;
};

} // namespace dy
