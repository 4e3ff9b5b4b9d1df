// The "Text" panel: style toggles, the size popup, the font popup's chooser opener and the
// alignment buttons, each applied at once to the selected, unlocked text boxes.
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "canvas/NewText.h"
#include "controls/ControlEvents.h"
#include "controls/ControlSurface.h"
#include "controls/DrawingButtonClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/StylePasses.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"
#include "windows/Fontlist.h"
#include "windows/Window3.h"

#include <QSignalBlocker>

namespace dy {

namespace {

using PictureFn = PicturePtr (*)();

struct Toggle {
    const char* name;
    PictureFn off, pressed, on;
};
const Toggle kToggles[] = {
    {"BoldButtonCanvas", x_BoldButton, x_BoldButtonDown, x_BoldButtonToggled},
    {"ItalicButtonCanvas", x_ItalicButton, x_ItalicButtonDown, x_ItalicButtonToggled},
    {"UnderlineButtonCanvas", x_UnderlineButton, x_UnderlineButtonDown, x_UnderlineButtonToggled},
};

const char* const kStandardSizes = "9,10,11,12,14,18,24,36,48,60,72,Custom...";

// The alignment buttons by thirds of the strip: left 0, centre 1, right 2.
int thirdOf(int x, int width) {
    const double X = x, W = width;
    if (X < W / 3) return 0;
    if (X < (W / 3) * 2) return 1;
    return 2;
}
PictureFn kAlignPictures[3] = {x_textalignleft, x_textaligncenter, x_textalignright};

} // namespace

void Window1::installTextPanelHandlers() {
    for (const Toggle& t : kToggles) {
        const QString name = QString::fromLatin1(t.name);
        setHandler(name + "_MouseDown", [&t](QObject* c, EventArgs&) {
            auto* b = checkedCast<DrawingButtonClass>(c);
            b->originalstate = b->showsPicture(t.off()) ? 0 : 1;
            b->setBackdrop(t.pressed());
            return true;
        });
        setHandler(name + "_MouseUp", [this, &t](QObject* c, EventArgs&) {
            auto* b = checkedCast<DrawingButtonClass>(c);
            b->setBackdrop(b->originalstate == 0 ? t.on() : t.off());
            updatetextstyles();
            return false;
        });
    }
    setHandler(QStringLiteral("PopupMenu1_Open"), [this](QObject* c, EventArgs&) {
        PopupMenu1_Open(checkedCast<PopupMenu>(c));
        return false;
    });
    setHandler(QStringLiteral("PopupMenu1_Change"), [this](QObject* c, EventArgs&) {
        PopupMenu1_Change(checkedCast<PopupMenu>(c));
        return false;
    });
    // The font popup never opens its own list: its release opens the chooser.
    setHandler(QStringLiteral("PopupMenu2_MouseDown"), [](QObject*, EventArgs&) { return true; });
    setHandler(QStringLiteral("PopupMenu2_MouseUp"), [this](QObject*, EventArgs&) {
        ProgressWheel1()->setVisible(true);
        Timer4()->setEnabled(true);
        return false;
    });
    setHandler(QStringLiteral("Timer4_Action"), [this](QObject* c, EventArgs&) {
        Timer4_Action(checkedCast<WindowTimer>(c));
        return false;
    });
    setHandler(QStringLiteral("textAlignCanvas_MouseDown"), [](QObject* c, EventArgs& a) {
        auto* strip = checkedCast<ControlSurface>(c);
        strip->setBackdrop(kAlignPictures[thirdOf(a.x, strip->width())]());
        return true;
    });
    setHandler(QStringLiteral("textAlignCanvas_MouseUp"), [this](QObject* c, EventArgs& a) {
        auto* strip = checkedCast<ControlSurface>(c);
        if (samePicture(strip->backdrop(), kAlignPictures[thirdOf(a.x, strip->width())]()))
            updatetextalignment();
        strip->setBackdrop(x_textalignnone());
        return false;
    });
}

void Window1::updatetextstyles() {
    const bool bold = BoldButtonCanvas()->showsPicture(x_BoldButtonToggled());
    const bool italic = ItalicButtonCanvas()->showsPicture(x_ItalicButtonToggled());
    const bool underline = UnderlineButtonCanvas()->showsPicture(x_UnderlineButtonToggled());
    drawCanvasClass& canvas = Canvas1()->model();
    if (restyleSelection(canvas, {ObjectKind::text}, [&](shapeClass& o) {
            bool changed = assign(o.bold, bold);
            changed = assign(o.italic, italic) || changed;
            return assign(o.underline, underline) || changed;
        }))
        havedragged = true;
    canvas.redraw();
}

void Window1::PopupMenu1_Open(PopupMenu* popup) {
    if (CursorPtr hand = handpointer()) popup->setCursor(hand->cursor());
    popup->addItems(QString::fromLatin1(kStandardSizes).split(','));
    for (const char* e :
         {"9", "10", "11", "12", "14", "18", "24", "36", "48", "60", "72", "Custom"})
        fontsizes.append(QString::fromLatin1(e));
    chosenFontSizeRow_ = preferredSizeRow(popup);
    popup->setListIndex(chosenFontSizeRow_);
}

namespace {
// A preferred size of 0 (the default until the preferences load) reads as 12, as loading
// reads a stored 0.
QString preferredSizeText() {
    const int s = PreferencesModule().prefTextSize;
    return QString::number(s == 0 ? 12 : s);
}
} // namespace

// Its row is put in when no size row holds it.
int Window1::preferredSizeRow(PopupMenu* popup) {
    const QString text = preferredSizeText();
    for (int i = 0; i + 1 < popup->count(); ++i)
        if (popup->itemText(i) == text) return i;
    preferredSizeRow_ = text;
    return insertFontSizeRow(popup, text);
}

int Window1::insertFontSizeRow(PopupMenu* popup, const QString& text) {
    const double value = Val(text);
    const int n = fontsizes.ubound();
    int pos = 0;
    for (int i = 1; i <= n - 1; ++i) {
        if (Val(fontsizes[i]) < value)
            pos = i;
        else
            break;
    }
    fontsizes.insert(pos + 1, text);
    // The insertion alone is no choice.
    const QSignalBlocker quiet(popup);
    popup->insertItem(pos, text);
    return pos;
}

void Window1::showPreferredFont() {
    PopupMenu* font = PopupMenu2();
    font->clear();
    font->addItem(PreferencesModule().prefFont);
    font->setListIndex(0);
}

// Chosen without Change, so no text box takes the size; a row that was there only for the
// previous preferred size goes, so the sizes typed on the way to this one leave no rows.
void Window1::showPreferredTextSize() {
    PopupMenu* popup = PopupMenu1();
    if (popup->count() == 0 || popup->count() != fontsizes.ubound()) return; // not opened yet
    const QString text = preferredSizeText();
    const QSignalBlocker quiet(popup);
    if (!preferredSizeRow_.isEmpty() && preferredSizeRow_ != text) {
        const int old = popup->findText(preferredSizeRow_, Qt::MatchExactly);
        if (old >= 0 && old < popup->count() - 1) {
            popup->removeItem(old);
            fontsizes.remove(old + 1);
        }
        preferredSizeRow_.clear();
    }
    chosenFontSizeRow_ = preferredSizeRow(popup);
    popup->setCurrentIndex(chosenFontSizeRow_);
}

NewTextStyle Window1::newTextStyleFromPanel() const {
    return newTextStyle(Canvas1()->fontSizeValue(), Canvas1()->textToggles());
}

namespace {
bool isCustomRow(const QString& text) {
    return text.compare(QLatin1String("custom..."), Qt::CaseInsensitive) == 0;
}
} // namespace

// "Custom..." is no size: it opens the dialog and keeps the selection, which takes the size
// the dialog chooses.
void Window1::PopupMenu1_Change(PopupMenu* popup) {
    if (isCustomRow(popup->currentText())) {
        Window3::open(); // also when it is open behind the main window
        return;
    }
    chosenFontSizeRow_ = popup->listIndex();
    updatefontsizes();
}

void Window1::restoreChosenFontSize() {
    PopupMenu* popup = PopupMenu1();
    if (!isCustomRow(popup->currentText())) return;
    if (chosenFontSizeRow_ < 0 || chosenFontSizeRow_ >= popup->count() - 1) return;
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(chosenFontSizeRow_);
}

void Window1::updatefontsizes() {
    const std::int32_t size = toInt32(Val(PopupMenu1()->currentText()));
    drawCanvasClass& canvas = Canvas1()->model();
    if (restyleSelection(canvas, {ObjectKind::text},
                         [size](shapeClass& o) { return assign(o.fontsize, size); }))
        havedragged = true;
    canvas.redraw();
}

void Window1::Timer4_Action(WindowTimer* timer) {
    if (!hasOpened()) return;
    Fontlist::instance();
    timer->setEnabled(false);
}

// One redraw after the pass: the selected boxes and the checker labels take the font.
void Window1::updatefonts() {
    const QString font = PreferencesModule().prefFont;
    drawCanvasClass& canvas = Canvas1()->model();
    if (restyleSelection(canvas, {ObjectKind::text},
                         [&](shapeClass& o) { return assign(o.textfont, font); }))
        havedragged = true;
    canvas.redraw();
}

void Window1::updatetextalignment() {
    const PicturePtr shown = textAlignCanvas()->backdrop();
    std::int32_t code = 0;
    for (int k = 0; k < 3 && !code; ++k)
        if (samePicture(shown, kAlignPictures[k]())) code = k + 1;
    drawCanvasClass& canvas = Canvas1()->model();
    if (code && restyleSelection(canvas, {ObjectKind::text},
                                 [code](shapeClass& o) { return assign(o.alignment, code); }))
        havedragged = true;
    canvas.redraw();
}

} // namespace dy
