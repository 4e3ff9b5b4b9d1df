#pragma once
// What the custom controls need of the main window and of the program-wide drag state.
// The controls get the services anew for every use; the main window installs the
// provider, tests install their own.
#include "platform/Color.h"

#include <QString>
#include <functional>

namespace dy {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Palette reset (ControlCanvas::Clearbuttons).
    virtual void dropPendingPolygon() = 0;  // Canvas1.pendingPolygon := nil
    virtual void Clearbuttonsnfields() = 0; // deselect all, clear click points, repaint
    virtual void redrawCanvas() = 0;        // Canvas1.redraw
    virtual void setTryingToDraw(bool on) = 0;

    // Swatch drops (colour wells).
    virtual bool droplocation(int x, int y) = 0;
    virtual void dropswatch() = 0;
    virtual void cleardrops() = 0;
    virtual void paintcolors() = 0;

    // The swatch-drag globals of Module1.
    virtual int dragon() const = 0;
    virtual void setDragon(int n) = 0;
    virtual Color dragswatch() const = 0;
    virtual void setDragswatch(Color c) = 0;

    // A message box through the program's user-interface services.
    virtual void showMessage(const QString& text) = 0;
};

using MainWindowServicesProvider = std::function<MainWindowServices*()>;

// The services in use; throws NilObjectException while there are none.
MainWindowServices& mainWindowServices();
// Installs the provider; returns the previous one.
MainWindowServicesProvider setMainWindowServicesProvider(MainWindowServicesProvider p);

} // namespace dy
