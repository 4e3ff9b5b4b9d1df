#pragma once
// A canvas with an opened plain host painting into a picture of the canvas's size, live
// keys and ticks held by hand, and short ways to press, drag and release.
#include "canvas/CanvasPipeline.h"
#include "platform/Graphics.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/ShapeEditors.h"
#include "support/CanvasFixture.h"

#include <vector>

namespace dy::test {

// Records what a double click asked of the editors.
class RecordingEditors : public ShapeEditors {
public:
    QStringList labels;
    QStringList texts;
    void editLabel(shapeClass&, const QString& label, int) override { labels << label; }
    void showTextDialog(const QString& text, ModalAnswer& answer) override {
        texts << text;
        answer = ModalAnswer{kTextDialogCancel, QString()};
    }
    void drawingChanged() override {}
};

class MouseFixture : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        showOn(surface);
        editors = std::make_shared<RecordingEditors>();
        previousEditors = installShapeEditors(editors);
        previousUi = installUiServices(user);
    }
    void TearDown() override {
        installUiServices(previousUi);
        installShapeEditors(previousEditors);
        CanvasFixture::TearDown();
    }

    bool press(int x, int y, bool shift = false) {
        input->shiftDown = shift;
        return canvas().Event_MouseDown(x, y);
    }
    void drag(int x, int y, bool shift = false) {
        input->shiftDown = shift;
        canvas().Event_MouseDrag(x, y);
    }
    void release(int x, int y) { canvas().Event_MouseUp(x, y); }
    void click(int x, int y, bool shift = false) {
        press(x, y, shift);
        release(x, y);
    }
    // Arms palette button `button` in `state` (the palette's own doing).
    void arm(int button, int state) {
        host().paletteStates[std::size_t(button)] = state;
        host().trying = true;
    }
    int surfaceChanges() const { return const_cast<MouseFixture*>(this)->host().surfaceChanges; }

    Picture surface{kCanvasWidth, kCanvasHeight};
    std::shared_ptr<RecordingEditors> editors;
    std::shared_ptr<ShapeEditors> previousEditors;
    // The text dialog "Edit Textblock" is shown through it ("askTextDialog").
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();
    std::shared_ptr<UiServices> previousUi;
};

} // namespace dy::test
