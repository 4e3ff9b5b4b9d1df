/*
 * Turns one row of the layout tables into a configured member of the main window. makeMember
 * creates the object for the row's class. applyRow then applies the row's backdrop and text size
 * and parses its "key=value" settings. It hands each key first to the class-specific setters, then
 * to the setters every widget has, then to a list of keys accepted without effect, and finishes
 * with font, tooltip and caption. The small parsers (parseSettings, parseColor, toBool, toInt)
 * accept only exact forms and throw TypeMismatchException otherwise, so a mistyped table entry
 * stops the build instead of being ignored.
 */
#include "mainwindow/LayoutBuilder.h"

#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/ControlSurface.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/RoundRectangle.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Timer.h"

#include <QTextOption>

namespace dy::layout {

// Splits on ';', then at the first '=' of each part, trimming both sides: "a=1; b = x=y" gives
// ("a","1") and ("b","x=y"). Only parts that are exactly empty are dropped, so a trailing ';' is
// fine, but a part of only spaces has no '=' and throws. Order is kept, and applyRow applies the
// pairs in that order.
QList<QPair<QString, QString>> parseSettings(const char* settings) {
    QList<QPair<QString, QString>> out;
    for (const QString& part : QString::fromUtf8(settings).split(';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf('=');
        if (eq < 0) throw TypeMismatchException("layout setting without a value");
        out.append({part.left(eq).trimmed(), part.mid(eq + 1).trimmed()});
    }
    return out;
}

// Accepts hex with an optional '#' or, in any letter case, "&h" prefix, or with no prefix at all:
// "#A3A3A3", "&hA3A3A3" and "A3A3A3" all give 0xA3A3A3 (10724259). Length is not checked, so
// "#FFF" yields 0xFFF, not a three-digit shorthand.
unsigned parseColor(const QString& text) {
    QString t = text.trimmed();
    if (t.startsWith('#'))
        t = t.mid(1);
    else if (t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        t = t.mid(2);
    bool ok = false;
    const unsigned v = t.toUInt(&ok, 16);
    // An empty string after the prefix, or any character that is not a hex digit, makes toUInt
    // fail and throws.
    if (!ok) throw TypeMismatchException("layout colour");
    return v;
}

// Widgets are created under parent. The undo object and both timer classes are given the window
// instead of parent, and the drawing canvas gets both.
QObject* makeMember(MemberClass cls, Window1& window, QWidget* parent) {
    switch (cls) {
    case MemberClass::DrawingCanvas:
        return new DrawingCanvas(&window, parent);
    case MemberClass::TextField:
        return new TextField(parent);
    case MemberClass::Label:
        return new Label(parent);
    case MemberClass::GroupBox:
        return new GroupBox(parent);
    case MemberClass::Undo:
        return new Undo(&window);
    case MemberClass::Timer:
        return new WindowTimer(&window);
    case MemberClass::UndoTimer:
        return new UndoTimer(&window);
    case MemberClass::RoundRectangle:
        return new RoundRectangle(parent);
    case MemberClass::Colorwellclass:
        return new Colorwellclass(parent);
    case MemberClass::SliderCanvasClass:
        return new SliderCanvasClass(parent);
    case MemberClass::Canvas:
        return new ControlSurface(parent);
    case MemberClass::DrawingButtonClass:
        return new DrawingButtonClass(parent);
    case MemberClass::PopupMenu:
        return new PopupMenu(parent);
    case MemberClass::ProgressWheel:
        return new ProgressWheel(parent);
    case MemberClass::PopupArrow:
        return new PopupArrow(parent);
    case MemberClass::MarkerCanvasClass:
        return new MarkerCanvasClass(parent);
    case MemberClass::Listbox:
        return new Listbox(parent);
    case MemberClass::BevelButton:
        return new BevelButton(parent);
    case MemberClass::ControlCanvas:
        return new ControlCanvas(parent);
    case MemberClass::TextArea:
        return new TextArea(parent);
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    throw TypeMismatchException("layout class");
}

namespace {

// Only "True" or "False", in any letter case; "1", "yes" or an empty value throw. Values of keys
// listed by isPlatformOnlySetting never reach this parser, so those may use other forms such as
// "gridlineshorizontal=1".
bool toBool(const QString& v) {
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    throw TypeMismatchException("layout Boolean");
}

// Decimal only, as QString::toInt reads it; "centre" or an empty value throws.
int toInt(const QString& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) throw TypeMismatchException("layout number");
    return n;
}

Color toColor(const QString& v) {
    return Color(parseColor(v));
}

// Settings of the platform that have no effect of their own here (tab order, focus rings,
// double buffering and the like): accepted so that the tables can state them.
bool isPlatformOnlySetting(const QString& k) {
    // Compared case-sensitively, so table keys must be written in lower case to match. The list is
    // built once, on the first call, and the values of these keys are never read.
    static const QStringList keys = {"tabstop",
                                     "usefocusring",
                                     "accepttabs",
                                     "doublebuffer",
                                     "autodeactivate",
                                     "scrollbarvertical",
                                     "autohidescrollbars",
                                     "scrollbarhorizontal",
                                     "gridlineshorizontal",
                                     "gridlinesvertical",
                                     "requiresselection",
                                     "enabledragreorder",
                                     "columnsresizable",
                                     "hierarchical",
                                     "hasheading",
                                     "captionalign",
                                     "captionplacement",
                                     "bevel",
                                     "buttontype",
                                     "hasmenu",
                                     "hasbackcolor",
                                     "styled",
                                     "limittext",
                                     "spellcheck",
                                     "scrollbars",
                                     "multiline",
                                     "hideselection",
                                     "priority",
                                     "stacksize",
                                     "border"};
    return keys.contains(k);
}

// Settings every widget understands.
bool applyWidgetSetting(QWidget& w, const QString& k, const QString& v) {
    // These three keys apply to any member that casts to QWidget. applyRow tries them only after
    // the class-specific keys, so a class block naming the same key takes it first.
    if (k == QLatin1String("visible")) {
        w.setHidden(!toBool(v));
        return true;
    }
    if (k == QLatin1String("enabled")) {
        w.setEnabled(toBool(v));
        return true;
    }
    // True gives Qt::StrongFocus and False gives Qt::NoFocus; whatever policy the widget had
    // before is replaced.
    if (k == QLatin1String("acceptfocus")) {
        w.setFocusPolicy(toBool(v) ? Qt::StrongFocus : Qt::NoFocus);
        return true;
    }
    return false;
}

// Null when o is neither a T nor a subclass of one; each block below uses this test to pick the
// setters that apply.
template <typename T> T* as(QObject& o) {
    return dynamic_cast<T*>(&o);
}

// Blocks are tried top to bottom, and the first matching block that names the key wins. A member
// that casts to several of these classes can take keys from each, and a key unknown to one
// matching block falls through to later ones. All key comparisons are case-sensitive, so
// "CurrentObject" must keep its capitals. Returns false when no block takes the key.
bool applyClassSetting(QObject& m, const QString& k, const QString& v) {
    if (auto* w = as<Colorwellclass>(m)) {
        // Each "return x = value, true" assigns through the comma operator and reports the key as
        // handled. A bad value throws from its parser before anything is assigned.
        if (k == "wellcolor") return w->wellcolor = toColor(v), true;
        if (k == "interiorcolor") return w->interiorcolor = toColor(v), true;
        if (k == "isbordertype") return w->isbordertype = toBool(v), true;
        if (k == "dubclick") return w->dubclick = toBool(v), true;
        if (k == "readyfordrop") return w->readyfordrop = toBool(v), true;
    }
    if (auto* s = as<SliderCanvasClass>(m)) {
        if (k == "value") return s->value = toInt(v), true;
        if (k == "maximum") return s->maximum = toInt(v), true;
        if (k == "startx") return s->startx = toInt(v), true;
        if (k == "changevalue") return s->changevalue = toInt(v), true;
        if (k == "startdragvalue") return s->startdragvalue = toInt(v), true;
    }
    if (auto* b = as<DrawingButtonClass>(m)) {
        if (k == "currentstate") return b->currentstate = toInt(v), true;
        if (k == "CurrentObject") return b->CurrentObject = toInt(v), true;
    }
    if (auto* c = as<ControlCanvas>(m)) {
        if (k == "label") return c->label = v, true;
        if (k == "labelalignment") return c->labelalignment = toInt(v), true;
        if (k == "textfont") return c->textfont = v, true;
        if (k == "textsize") return c->textsize = toInt(v), true;
        if (k == "textcolor") return c->textcolor = toColor(v), true;
        if (k == "fillcolor") return c->fillcolor = toColor(v), true;
        if (k == "bordercolor") return c->bordercolor = toColor(v), true;
        if (k == "cornerradius") return c->cornerradius = toInt(v), true;
        if (k == "windowbackcolor") return c->windowbackcolor = toColor(v), true;
        if (k == "startticks") return c->startticks = toInt(v), true;
    }
    if (auto* mk = as<MarkerCanvasClass>(m)) {
        if (k == "paintfrom") return mk->paintfrom = toInt(v), true;
    }
    // erasebackground is handled only here. Any row that sets it, such as the drawing canvas or
    // the toggle buttons, builds only if its member casts to ControlSurface; otherwise the key
    // reaches the end of applyRow and throws.
    if (auto* s = as<ControlSurface>(m)) {
        if (k == "erasebackground") return s->setEraseBackground(toBool(v)), true;
    }
    if (auto* dc = as<DrawingCanvas>(m)) {
        drawCanvasClass& c = dc->model();
        // The two arrays are paired by index, so a new field needs its pointer and its name at the
        // same position; "obji" sets c.obji, the fifth entry of both.
        std::int32_t* ints[] = {
            &c.fieldtype,         &c.fieldscheme,       &c.firstx,    &c.firsty,   &c.obji,
            &c.draggingtoselectx, &c.draggingtoselecty, &c.lastdownx, &c.lastdowny};
        const char* intNames[] = {
            "fieldtype",         "fieldscheme",       "firstx",    "firsty",   "obji",
            "draggingtoselectx", "draggingtoselecty", "lastdownx", "lastdowny"};
        for (size_t i = 0; i < std::size(ints); ++i)
            if (k == QLatin1String(intNames[i])) return *ints[i] = toInt(v), true;
        // The same index pairing for the five Boolean fields of the canvas model.
        bool* bools[] = {&c.shiftkey, &c.draggingtoselect, &c.inedit, &c.actuallydragged,
                         &c.completedPendingPolygon};
        const char* boolNames[] = {"shiftkey", "draggingtoselect", "inedit", "actuallydragged",
                                   "completedPendingPolygon"};
        for (size_t i = 0; i < std::size(bools); ++i)
            if (k == QLatin1String(boolNames[i])) return *bools[i] = toBool(v), true;
    }
    // mode and period appear only in this block and are not platform-only, so any row using them
    // must cast to WindowTimer.
    if (auto* t = as<WindowTimer>(m)) {
        if (k == "mode") return t->setMode(toInt(v)), true;
        if (k == "period") return t->setPeriod(toInt(v)), true;
    }
    if (auto* l = as<Label>(m)) {
        if (k == "textalign") return l->setTextAlign(toInt(v)), true;
        if (k == "transparent") return l->setTransparent(toBool(v)), true;
    }
    if (auto* p = as<PopupMenu>(m)) {
        // The value is split on '\n' and each piece becomes an item, so "initialvalue=Font" adds
        // one item. Because settings run in table order, a later listindex=0 refers to that item.
        if (k == "initialvalue") return p->addItems(v.split('\n')), true;
        if (k == "listindex") return p->setListIndex(toInt(v)), true;
    }
    if (auto* a = as<PopupArrow>(m)) {
        if (k == "facing") return a->facing = toInt(v), true;
    }
    if (auto* lb = as<Listbox>(m)) {
        if (k == "columncount") return lb->setShownColumns(toInt(v)), true;
        if (k == "defaultrowheight") return lb->setDefaultRowHeight(toInt(v)), true;
        // 1 gives extended selection; any other number gives single selection.
        if (k == "selectiontype")
            return lb->setSelectionMode(toInt(v) == 1 ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection),
                   true;
        if (k == "enabledrag") return lb->setDragEnabled(toBool(v)), true;
    }
    if (auto* ta = as<TextArea>(m)) {
        // The value is not read: "alignment=centre" and any other value both centre the text.
        if (k == "alignment") return ta->setAlignment(Qt::AlignHCenter), true;
        if (k == "readonly") return ta->setReadOnly(toBool(v)), true;
        // The palette is copied, changed in one role and set back. textcolor sets QPalette::Text
        // and backcolor sets QPalette::Base, while the other roles keep their values.
        if (k == "textcolor" || k == "backcolor") {
            QPalette pal = ta->palette();
            pal.setColor(k == "textcolor" ? QPalette::Text : QPalette::Base, toColor(v).toQColor());
            ta->setPalette(pal);
            return true;
        }
    }
    if (auto* tf = as<TextField>(m)) {
        // As for TextArea, the value is ignored and the field is centred.
        if (k == "alignment") return tf->setAlignment(Qt::AlignHCenter), true;
    }
    // false sends applyRow on to the widget-wide setters.
    return false;
}

// What a row sets in code before its settings: the backdrop and the text size.
void applyCodeSettings(QObject& m, const LayoutRow& row) {
    // row.backdrop is called only when it is set, and only members that cast to ControlSurface
    // receive its result; other classes ignore a backdrop in their row.
    if (row.backdrop)
        if (auto* s = as<ControlSurface>(m)) s->setBackdrop(row.backdrop());
    // Applies the System font at the row's size before any setting runs. applyRow applies the size
    // again afterwards, with the font and bold chosen in the settings. A size of 0 leaves the
    // member's font alone in both places.
    if (row.textSize > 0)
        if (auto* w = as<QWidget>(m)) applyTextFont(*w, QStringLiteral("System"), row.textSize);
}

} // namespace

// Runs in this order: code settings, then each parsed setting, then font, tooltip and caption. An
// exception leaves the member partly configured, with every setting before the failing one already
// applied.
void applyRow(QObject& m, const LayoutRow& row) {
    applyCodeSettings(m, row);
    const auto settings = parseSettings(row.settings);
    QString font = QStringLiteral("System");
    bool bold = false;
    for (const auto& [k, v] : settings) {
        // font and bold are only collected here and take effect after the loop, so their place
        // among the settings does not matter. Both have no effect unless textSize is above 0.
        if (k == QLatin1String("font")) {
            font = v;
            continue;
        }
        if (k == QLatin1String("bold")) {
            bold = toBool(v);
            continue;
        }
        // Class setters come first, so a class key that shares its name with a widget or
        // platform-only key wins.
        if (applyClassSetting(m, k, v)) continue;
        if (auto* w = as<QWidget>(m); w && applyWidgetSetting(*w, k, v)) continue;
        // Platform-only keys are checked last, and their values are accepted without being parsed.
        if (isPlatformOnlySetting(k)) continue;
        // Any other key counts as a fault in the table; the message names the key and the row,
        // e.g. "unknown layout setting foo of Canvas1".
        throw TypeMismatchException(QStringLiteral("unknown layout setting %1 of %2")
                                        .arg(k, row.name)
                                        .toUtf8()
                                        .constData());
    }
    if (auto* w = as<QWidget>(m)) {
        // Example: a row with textSize 10 and "font=helvetica" ends with applyTextFont(w,
        // "helvetica", 10, false).
        if (row.textSize > 0) applyTextFont(*w, font, row.textSize, bold);
        // tooltip is read through its first character, so the field must point at a string, even
        // an empty one. An empty string leaves any existing tooltip in place.
        if (*row.tooltip) w->setToolTip(QString::fromUtf8(row.tooltip));
        const QString caption = QString::fromUtf8(row.caption);
        // The caption reaches only these four classes. For other members, such as the palette's
        // ControlCanvas, the caption column is not applied and their text comes from their own
        // settings.
        if (auto* l = as<Label>(m)) l->setText(caption);
        if (auto* g = as<GroupBox>(m)) g->setTitle(caption);
        if (auto* b = as<BevelButton>(m)) b->setText(caption);
        // setPlainText replaces the whole document, so the centring done in the settings loop is
        // repeated here. selectAll makes setAlignment cover every paragraph, and moving the cursor
        // to the start then clears the selection.
        if (auto* ta = as<TextArea>(m)) {
            ta->setPlainText(caption);
            ta->selectAll();
            ta->setAlignment(Qt::AlignHCenter);
            ta->moveCursor(QTextCursor::Start);
        }
    }
}

} // namespace dy::layout
