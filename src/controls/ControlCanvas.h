#pragma once
// The palette control: a rounded panel with a caption and any number of picture buttons,
// each painted with the picture of its current state. It paints and resets; its holder
// creates the buttons, handles the mouse and sets the states.
#include "controls/ControlSurface.h"
#include "platform/Color.h"

#include <memory>
#include <vector>

namespace dy {

// One palette button. States: 0-2 group 1 up/pressed/armed, 3-5 group 2, 6-8 group 3,
// 9 choice strip open, 10 hidden under another button's strip.
struct CustomControlClass {
    int left = 0;
    int top = 0;
    PicturePtr upimage;
    PicturePtr downimage;
    PicturePtr toggleimage;
    int state = 0;
    int type = 0;
    QString name;
    int height = 0;
    int width = 0;
    int originalstate = 0;
    PicturePtr up2image;
    PicturePtr down2image;
    PicturePtr toggle2image;
    PicturePtr up3image;
    PicturePtr down3image;
    PicturePtr toggle3image;
    PicturePtr choiceimage;
    int chosenstate = 0;
    bool hascornertick = false;

    // The picture the state selects; null for 10 and states outside 0 to 10.
    PicturePtr pictureForState() const;
};

class ControlCanvas : public ControlSurface {
    Q_OBJECT
public:
    explicit ControlCanvas(QWidget* parent = nullptr);

    Color fillcolor;
    Color bordercolor;
    QString label;
    QString textfont;
    int textsize = 0;
    Color textcolor;
    // Numbered from 0, unlike the program's other lists.
    std::vector<std::shared_ptr<CustomControlClass>> customcontrols;
    PicturePtr bufferpic;
    int cornerradius = 0;
    Color windowbackcolor;
    int labelalignment = 0;
    int startticks = 0;

    int lastIndex() const { return int(customcontrols.size()) - 1; }

    // Repaints the whole control into bufferpic and shows it at once.
    void candraw();
    // Returns pressed and armed buttons to the up state of their group, drops the
    // canvas's pending polygon, deselects the drawing and disarms the drawing tool.
    void Clearbuttons();

protected:
    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
};

} // namespace dy
