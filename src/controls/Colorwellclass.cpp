/*
 * Implements the colour well's painting and mouse handling on ControlSurface. A press either
 * completes a double click and raises "doubleclicked", or records itself and arms a swatch drag by
 * handing wellcolor to the main window services. While armed, a drag announces the well's drag
 * number once the pointer has left the press point. The release asks the services to drop the
 * swatch where it lands. dragArmed_ links the three handlers, and each Event_MouseUp ends by
 * clearing the services' swatch and drag number.
 */
#include "controls/Colorwellclass.h"

#include "controls/MainWindowServices.h"
#include "platform/Failures.h"
#include "platform/Input.h"

#include <cstdlib>

namespace dy {

Colorwellclass::Colorwellclass(QWidget* parent) : ControlSurface(parent) {}

// The name is compared lower-cased. The suffix must be exactly the plain decimal of k, so
// "colorwellclass07" gives 0 although toInt reads 7. "ColorWellClass12" gives k 12, answer 15.
int Colorwellclass::dragNumberFor(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("colorcanvas1")) return 1;
    if (n == QLatin1String("colorcanvas2")) return 2;
    if (n == QLatin1String("colorcanvas3")) return 3;
    static const QString prefix = QStringLiteral("colorwellclass");
    if (n.startsWith(prefix)) {
        bool ok = false;
        const QString digits = n.mid(prefix.size());
        const int k = digits.toInt(&ok);
        if (ok && k >= 1 && k <= 12 && digits == QString::number(k)) return k + 3;
    }
    return 0;
}

void Colorwellclass::doubleclick() {
    raiseEvent(QStringLiteral("doubleclicked"));
}
void Colorwellclass::singleclick() {
    raiseEvent(QStringLiteral("singleclicked"));
}

// Leaves the outermost pixel ring for the black frame that Event_Paint draws; a 20 by 20 well is
// filled from 1 to 18.
void Colorwellclass::fillrectcolor(Graphics& g) {
    g.setForeColor(wellcolor);
    g.fillRect(1, 1, width() - 2, height() - 2);
    update();
}

// The band takes whatever fore colour g holds on entry. On a 20 by 20 well the black ring is 12
// wide at inset 4 and the interior is 10 wide from 5 to 14. The entry colour is then restored.
void Colorwellclass::fillbdrctclr(Graphics& g) {
    const Color c = g.foreColor();
    g.fillRect(1, 1, width() - 2, height() - 2);
    g.setForeColor(Color(0u));
    g.drawRect(4, 4, width() - 8, height() - 8);
    g.setForeColor(interiorcolor);
    g.fillRect(5, 5, width() - 10, height() - 10);
    g.setForeColor(c);
    update();
}

// wellcolor is set before the branch so the border type's band is wellcolor. Unlike the base
// Event_Paint, it raises no "Paint" event.
void Colorwellclass::Event_Paint(Graphics& g) {
    g.setForeColor(Color(0u));
    g.drawRect(0, 0, width(), height());
    g.setForeColor(wellcolor);
    if (isbordertype)
        fillbdrctclr(g);
    else
        fillrectcolor(g);
}

namespace {
// The message carries the operation's name and the failure's kind.
void reportWellFailure(const char* operation, const Failure& f) {
    mainWindowServices().showMessage(failureMessage(QString::fromLatin1(operation), f.kind()));
}
} // namespace

// Answering true claims the press, so the surface then forwards drag and release. A press that
// fails answers false and gets neither.
bool Colorwellclass::Event_MouseDown(int x, int y) {
    try {
        dragArmed_ = false;
        // Example: firstclick 90, now 100 and 3 pixels away: 10 is under 15, so the press
        // completes. A completing press leaves firstclick and the first point unchanged.
        const int t = ticks();
        const bool completes =
            t - firstclick < 15 && std::abs(firstx - x) < 5 && std::abs(firsty - y) < 5;
        if (completes) {
            dubclick = true;
        } else {
            firstclick = t;
            firstx = x;
            firsty = y;
        }
        if (dubclick) {
            doubleclick();
            // The latch is the holder's to clear; clear it here too, so that a holder
            // that does not handle the double click cannot leave the well stuck in it.
            dubclick = false;
            if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
        } else {
            // A plain press offers this well's colour as the swatch to carry.
            mainWindowServices().setDragswatch(wellcolor);
            dragArmed_ = true;
        }
        return true;
    } catch (const Failure& f) {
        dubclick = false;
        reportWellFailure("colorwellmousedown", f);
    } catch (...) {
        dubclick = false;
    }
    return false;
}

// The drag number is reset on every move. It is set again only for an armed press with the pointer
// off the press point, so returning exactly to that point withdraws it.
void Colorwellclass::Event_MouseDrag(int x, int y) {
    try {
        MainWindowServices& s = mainWindowServices();
        s.setDragon(0);
        if (dragArmed_ && (x != firstx || y != firsty)) s.setDragon(dragNumber());
    } catch (const Failure& f) {
        reportWellFailure("colorwellmousedrag", f);
    } catch (...) {
    }
}

void Colorwellclass::Event_MouseUp(int x, int y) {
    MainWindowServices& s = mainWindowServices();
    // Read before clearing, so only the press that armed the drag can drop.
    const bool mayDrop = dragArmed_;
    dragArmed_ = false;
    // The drag state is reset whatever the drop does.
    struct Reset {
        MainWindowServices& s;
        ~Reset() {
            s.setDragswatch(Color(0u));
            s.setDragon(0);
        }
    } reset{s};
    // A drop needs an armed press, a nonzero drag number and a location the services accept at the
    // release point.
    if (mayDrop && s.dragon() != 0 && s.droplocation(x, y)) {
        s.dropswatch();
        s.cleardrops();
        s.paintcolors();
    }
}

} // namespace dy
