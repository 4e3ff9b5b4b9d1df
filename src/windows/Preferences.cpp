#include "windows/Preferences.h"

#include "app/App.h"
#include "assets/Pictures.h"
#include "canvas/GroupBoxes.h"
#include "canvas/PlayerTheme.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/ControlSurface.h"
#include "controls/EventGuard.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Graphics.h"
#include "platform/MenuModel.h"
#include "platform/Numbers.h"
#include "platform/SoleWindow.h"
#include "platform/ui/MainScreen.h"
#include "shapes/PreferencesModule.h"
#include "windows/PreferencesStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <optional>

namespace dy {
namespace {

enum Page { Background, Targets, Palettes, InGroup };

// The labels as data: name, page (InGroup: inside "Text Box Defaults"), window rectangle,
// text, text size, hidden.
struct LabelRow {
    const char* name;
    Page page;
    QRect box;
    const char* text;
    int textSize;
    bool hidden;
};

constexpr LabelRow kLabels[] = {
    {"StaticText1", Background, {42, 69, 166, 20}, "Opening Background", 11, false},
    {"StaticText2", Background, {42, 143, 166, 20}, "Field Color", 11, false},
    {"StaticText10", Background, {40, 196, 61, 20}, "Green:", 11, true},
    {"StaticText11", Background, {40, 224, 69, 20}, "Light Green:", 11, true},
    {"StaticText3", Background, {226, 69, 166, 20}, "Player Theme", 11, false},
    {"StaticText12",
     Targets,
     {54, 116, 314, 58},
     "When Show Targets is checked, drawing objects show a center target on mouseover in "
     "order to show the region in which you need to click drag an object across the drawing "
     "canvas.",
     11,
     false},
    {"StaticText13", Targets, {52, 182, 76, 20}, "Target sample:", 11, false},
    {"StaticText7", InGroup, {31, 78, 23, 20}, "Font", 10, false},
    {"StaticText8", InGroup, {33, 109, 21, 20}, "Size", 10, false},
};

// Row n of each popup is code n (the theme popup: row 0 theme 0, row 1 theme 2).
const QStringList kPitchRows = {"Full Field",          "Half Field",         "Penalty Area",
                                "Penalty Area (vert)", "Quad - Upper Left",  "Quad - Upper Right",
                                "Quad - Lower Left",   "Quad - Lower Right", "None"};
const QStringList kSchemeRows = {"White", "Green", "Striped"};
const QStringList kThemeRows = {"Men", "Checkers"};

constexpr QRect kTabBox(12, 14, 390, 256);
constexpr QRect kGroupBox(27, 54, 174, 84);
const QString kSystemFont = QStringLiteral("System");

Window1& mainWindow() {
    return Window1::instance();
}

drawCanvasClass& mainCanvas() {
    return mainWindow().Canvas1()->model();
}

// Every object's size and every group record's box: a theme switch that changes none of
// them is no change of the drawing.
std::vector<std::int32_t> sizesAndGroupBoxes(const drawCanvasClass& c) {
    std::vector<std::int32_t> v = groupBoxes(c.grouplist);
    for (const ShapePtr& o : c.objectList)
        v.insert(v.end(), {checkNotNil(o)->width, o->height});
    return v;
}

void clearKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

int rowNamed(const QComboBox& fonts, const QString& name) {
    for (int i = 0; i < fonts.count(); ++i)
        if (fonts.itemText(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The row of the font list that names a font: its own row, else the row of the face the
// painters use for it; -1 when none does.
int fontRow(const QComboBox& fonts, const QString& font) {
    const int own = rowNamed(fonts, font);
    return own >= 0 ? own : rowNamed(fonts, resolveFontFamily(font));
}

// A font stored under the program's own name for an installed face ("Arial" is painted in
// Liberation Sans) gets a row of that name, in alphabetical place, so the popup shows the
// name the Text panel shows.
void addStoredFontName(QComboBox& fonts, const QString& font) {
    if (font.trimmed().isEmpty() || rowNamed(fonts, font) >= 0) return;
    if (rowNamed(fonts, resolveFontFamily(font)) < 0) return; // no installed face: no row
    int at = 0;
    while (at < fonts.count() && fonts.itemText(at).compare(font, Qt::CaseInsensitive) < 0)
        ++at;
    fonts.insertItem(at, font);
}

} // namespace

Preferences& Preferences::instance() {
    if (!soleWindow<Preferences>()) soleWindow<Preferences>() = new Preferences();
    return *soleWindow<Preferences>();
}

Preferences* Preferences::existing() {
    return soleWindow<Preferences>().data();
}

Preferences::Preferences() : QWidget(Window1::existing(), Qt::Tool) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    createControls();
    openControls();
    bindHandlers();
}

void Preferences::createControls() {
    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(kTabBox);
    applyTextFont(*tabs_, kSystemFont, 11);
    QWidget* pages[3];
    for (const char* title : {"Background", "Targets", "Palettes"}) {
        auto* page = new QWidget();
        pages[tabs_->count()] = page;
        tabs_->addTab(page, QString::fromUtf8(title));
    }
    tabs_->setCurrentIndex(0);
    // The table gives window coordinates; the pages' origin is known once the tab panel
    // is laid out (placeOnPages, at the Open).
    auto place = [&](QWidget* w, QRect box) {
        w->resize(box.size());
        onPages_.emplace_back(w, box);
    };

    auto* group = new QGroupBox(QStringLiteral("Text Box Defaults"), pages[Palettes]);
    applyTextFont(*group, kSystemFont, 11);
    place(group, kGroupBox);
    auto placeInGroup = [&](QWidget* w, QRect box) {
        w->setGeometry(box.translated(-kGroupBox.topLeft()));
    };

    for (const LabelRow& r : kLabels) {
        QWidget* parent = r.page == InGroup ? group : pages[r.page];
        auto* l = new QLabel(QString::fromUtf8(r.text), parent);
        l->setObjectName(QString::fromLatin1(r.name));
        applyTextFont(*l, kSystemFont, r.textSize);
        l->setWordWrap(r.box.height() > 20);
        if (r.page == InGroup)
            placeInGroup(l, r.box);
        else
            place(l, r.box);
        l->setVisible(!r.hidden);
    }

    // The framework's popup: the wheel never chooses a row.
    auto popup = [&](QWidget* parent, const QStringList& rows) {
        auto* p = new PopupMenu(parent);
        p->addItems(rows);
        applyTextFont(*p, kSystemFont, 11);
        return p;
    };
    popup1_ = popup(pages[Background], kPitchRows);
    place(popup1_, {42, 91, 161, 19});
    popup3_ = popup(pages[Background], kSchemeRows);
    place(popup3_, {42, 165, 161, 19});
    popup4_ = popup(pages[Background], kThemeRows);
    place(popup4_, {226, 91, 161, 19});
    outline_ = new QCheckBox(QStringLiteral("Outline Checkers"), pages[Background]);
    applyTextFont(*outline_, kSystemFont, 11);
    place(outline_, {244, 117, 143, 20});
    outline_->setEnabled(false);

    // The pitch greens as wells, never shown.
    const PreferenceValues& p = PreferencesModule();
    const std::pair<QRect, Color> wells[] = {{{113, 194, 71, 26}, p.fieldcolor},
                                             {{113, 219, 71, 26}, p.fieldcolorlight}};
    for (const auto& [box, colour] : wells) {
        auto* well = new Colorwellclass(pages[Background]);
        well->wellcolor = colour;
        well->interiorcolor = Color(0u);
        well->isbordertype = false;
        place(well, box);
        well->hide();
    }

    targets_ = new QCheckBox(QStringLiteral("Show Targets"), pages[Targets]);
    applyTextFont(*targets_, kSystemFont, 10);
    place(targets_, {56, 86, 90, 18});
    sample_ = new ControlSurface(pages[Targets]);
    sample_->setBackdrop(x_targetsample());
    sample_->setFocusPolicy(Qt::NoFocus);
    place(sample_, {143, 166, 71, 65});

    size_ = new QLineEdit(group);
    applyTextFont(*size_, kSystemFont, 11);
    size_->setAlignment(Qt::AlignCenter);
    placeInGroup(size_, {57, 110, 35, 20});
    size_->installEventFilter(this);
    popup2_ = popup(group, {});
    placeInGroup(popup2_, {57, 79, 140, 20});
    tooltips_ =
        new QCheckBox(QStringLiteral("Show Drawing Element Palette tool tips"), pages[Palettes]);
    applyTextFont(*tooltips_, kSystemFont, 11);
    place(tooltips_, {27, 150, 355, 20});
    tooltips_->setChecked(true);

    setTabOrder(popup1_, popup3_);
    setTabOrder(popup3_, popup4_);
    setTabOrder(popup4_, outline_);
    setTabOrder(size_, popup2_);
    setTabOrder(popup2_, tooltips_);
}

// The controls' own Open: what they show before the window's Open fills them again.
void Preferences::openControls() {
    const PreferenceValues& p = PreferencesModule();
    popup1_->setCurrentIndex(p.preffieldtype);
    popup3_->setCurrentIndex(p.prefieldscheme);
    if (p.prefPlayerTheme == 0) popup4_->setCurrentIndex(0);
    if (p.prefPlayerTheme == 2) popup4_->setCurrentIndex(1);
    targets_->setChecked(p.prefShowTargets);
    popup2_->addItems(QFontDatabase::families());
    addStoredFontName(*popup2_, p.prefFont);
    // No listed font matches: the last row stays selected.
    const int row = fontRow(*popup2_, p.prefFont);
    popup2_->setCurrentIndex(row >= 0 ? row : popup2_->count() - 1);
    size_->setText(QString::number(p.prefTextSize));
}

// Popups act on every change once the window is open; the boxes and the size field act on
// the user's own changes only, so filling the window changes nothing.
void Preferences::bindHandlers() {
    auto gated = [this](void (Preferences::*handler)()) {
        return [this, handler] {
            guardEvent("Preferences", [&] {
                if (windowopen) (this->*handler)();
            });
        };
    };
    connect(popup1_, &QComboBox::currentIndexChanged, this, gated(&Preferences::PopupMenu1_Change));
    connect(popup3_, &QComboBox::currentIndexChanged, this, gated(&Preferences::PopupMenu3_Change));
    connect(popup2_, &QComboBox::currentIndexChanged, this, gated(&Preferences::PopupMenu2_Change));
    connect(popup4_, &QComboBox::currentIndexChanged, this, gated(&Preferences::PopupMenu4_Change));
    auto user = [this](void (Preferences::*handler)()) {
        return [this, handler] { guardEvent("Preferences", [&] { (this->*handler)(); }); };
    };
    connect(outline_, &QCheckBox::clicked, this, user(&Preferences::CheckBox1_Action));
    connect(targets_, &QCheckBox::clicked, this, user(&Preferences::CheckBox2_Action));
    connect(tooltips_, &QCheckBox::clicked, this, user(&Preferences::CheckBox3_Action));
    connect(size_, &QLineEdit::textEdited, this, user(&Preferences::EditField8_TextChange));
    connect(size_, &QLineEdit::editingFinished, this,
            user(&Preferences::EditField8_EditingFinished));
}

void Preferences::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (opened_) return;
    opened_ = true;
    guardEvent("Preferences.Open", [this] { Event_Open(); });
}

void Preferences::placeOnPages() {
    const QPoint origin = tabs_->widget(tabs_->currentIndex())->mapTo(this, QPoint(0, 0));
    for (const auto& [w, box] : onPages_)
        w->setGeometry(box.translated(-origin));
}

void Preferences::Event_Open() {
    placeOnPages();
    // Centred on the screen's full area, not the part the panels leave free.
    placeOnMainScreen(*this);
    loadpreferences();
    windowopen = true;
}

void Preferences::loadpreferences() {
    const PreferenceValues& p = PreferencesModule();
    popup1_->setCurrentIndex(mainCanvas().fieldtype); // the pitch shown now
    popup3_->setCurrentIndex(p.prefieldscheme);
    if (const int row = fontRow(*popup2_, p.prefFont); row >= 0) popup2_->setCurrentIndex(row);
    size_->setText(QString::number(p.prefTextSize));
    if (p.prefShowTargets) targets_->setChecked(true);
    if (p.prefPlayerTheme == 0) {
        popup4_->setCurrentIndex(0);
        outline_->setEnabled(false);
    } else if (p.prefPlayerTheme == 2) {
        popup4_->setCurrentIndex(1);
        outline_->setEnabled(true);
    }
    outline_->setChecked(p.prefOutlineCheckers);
    tooltips_->setChecked(p.showdrawingpalettetooltips);
}

void Preferences::PopupMenu1_Change() {
    const int row = popup1_->currentIndex();
    PreferencesModule().preffieldtype = row;
    // The open drawing's pitch changes too: the next undo step records it.
    if (mainCanvas().fieldtype != row) mainWindow().havedragged = true;
    mainCanvas().fieldtype = row;
    mainWindow().Canvas1()->refreshSurface();
}

void Preferences::PopupMenu3_Change() {
    const int row = popup3_->currentIndex();
    mainCanvas().fieldscheme = row;
    PreferencesModule().prefieldscheme = row;
    mainCanvas().redraw(); // painted at once
}

// New text takes the font from now on; the Text panel shows it and checker labels are
// painted in it at once.
void Preferences::PopupMenu2_Change() {
    PreferencesModule().prefFont = popup2_->currentText();
    mainWindow().showPreferredFont();
    mainCanvas().redraw();
}

void Preferences::CheckBox1_Action() {
    PreferencesModule().prefOutlineCheckers = outline_->isChecked();
    mainCanvas().redraw(); // painted at once
}

void Preferences::CheckBox2_Action() {
    PreferencesModule().prefShowTargets = targets_->isChecked();
    ViewTargets().setChecked(targets_->isChecked());
    mainCanvas().redraw(); // a target shown now goes at once, as with View > Targets
}

void Preferences::CheckBox3_Action() {
    PreferencesModule().showdrawingpalettetooltips = tooltips_->isChecked();
    savepreferences();
}

// A number is brought into 1-1000 (0 and below give 1, fractions are cut, a number too
// large for a double gives 1000); a text without one (empty, letters) keeps the size. New
// text takes the size from now on; the Text panel shows it.
void Preferences::EditField8_TextChange() {
    const std::optional<double> size = leadingValue(size_->text());
    if (!size) return;
    PreferencesModule().prefTextSize = clampedTextSize(toInt32(*size));
    mainWindow().showPreferredTextSize();
}

void Preferences::EditField8_EditingFinished() {
    // The field ends showing the size that was stored.
    const QString stored = QString::number(PreferencesModule().prefTextSize);
    if (size_->text() != stored) size_->setText(stored);
}

void Preferences::PopupMenu4_Change() {
    const int row = popup4_->currentIndex();
    if (row == 0 || row == 1) {
        const bool checkers = row == 1;
        PreferencesModule().prefPlayerTheme = checkers ? 2 : 0;
        const std::vector<std::int32_t> before = sizesAndGroupBoxes(mainCanvas());
        resizePlayersForTheme(mainCanvas(), checkers);
        // Players whose boxes changed: the next undo step records them.
        if (sizesAndGroupBoxes(mainCanvas()) != before) mainWindow().havedragged = true;
        outline_->setEnabled(checkers);
    }
    mainCanvas().redraw(); // painted at once
}

void Preferences::mousePressEvent(QMouseEvent* e) {
    clearKeyboardFocus();
    QWidget::mousePressEvent(e);
}

// Enter, Return and Tab in the size field end the editing.
bool Preferences::eventFilter(QObject* watched, QEvent* event) {
    if (watched == size_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            size_->clearFocus();
            return key == Qt::Key_Tab; // Tab would take the focus on to the next control
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dy
