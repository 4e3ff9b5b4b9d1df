#pragma once
// A thin bar between two panes that the user drags, within bounds, left and right
// (isvert False: it changes its own Left) or up and down (isvert True: its Top). After
// each step that moved it, it raises "movedsplitter" with the signed step.
#include "controls/ControlSurface.h"

#include <QPointer>

namespace dy {

class splitterClass : public ControlSurface {
    Q_OBJECT
public:
    explicit splitterClass(QWidget* parent = nullptr);

    int minleft = 0;
    int maxleft = 0;
    int mintop = 0;
    int maxtop = 0;
    bool isvert = false;
    int startx = 0;
    int starty = 0;
    bool topsbyformula = false;
    int mintopfromwintop = 0;
    QPointer<QWidget> parentwindow;
    int maxtopfromwinheight = 0;

    void passalongopenevent();
    void movedthesplitter(int distance);

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;

protected:
    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
};

} // namespace dy
