#pragma once
// The drawing canvas as a model: the object, group and marker lists, the pitch settings,
// the painting indices and the short-lived gesture state, with the operations the rest of
// the program uses on the drawing. It paints into a dy::Graphics; the widget that shows it
// and everything of the main window it needs come through its CanvasHost.
//
// There is one canvas in the running program, reached through theCanvas(). Drawing objects
// find it through currentCanvas() while they paint and hit-test.
#include "canvas/CanvasHost.h"
#include "canvas/GroupIdSet.h"
#include "canvas/Markerthreadclass.h"
#include "canvas/PaintReport.h"
#include "platform/SlotList.h"
#include "shapes/Groupclass.h"
#include "shapes/shapeClass.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace dy {

struct FactoryInputs;
class Database;
class polygonClass;
enum class MarkDirection : int;

// Which lists emptyLists() empties.
enum CanvasLists : unsigned {
    kObjectListBit = 1u << 0,
    kGroupListBit = 1u << 1,
    kMarkerListBit = 1u << 2,
    kAllCanvasLists = kObjectListBit | kGroupListBit | kMarkerListBit,
};

class drawCanvasClass {
public:
    drawCanvasClass();
    ~drawCanvasClass();
    drawCanvasClass(const drawCanvasClass&) = delete;
    drawCanvasClass& operator=(const drawCanvasClass&) = delete;

    // The window (or a test) that provides the main window's state; null restores the
    // canvas's own PlainCanvasHost. The host must outlive its installation.
    void setHost(CanvasHost* host) noexcept;
    CanvasHost& host() const noexcept { return *host_; }
    PlainCanvasHost& plainHost() noexcept { return plainHost_; }

    // Properties, in declaration order.
    SlotList<ShapePtr> objectList; // stacking order: 1 painted first, ubound on top
    ShapePtr currentObject;        // the object last hit, created or edited
    std::int32_t xStart = 0;       // mouse-down point, origin of a drag
    std::int32_t yStart = 0;
    double startClick = 0; // ticks of the last click (double-click test)
    QString theDocument;   // path of the open drawing's file; empty while untitled
    // The empty drawing as the program encodes it, when it was last read from or written
    // to theDocument; empty when that drawing had objects. Compared with the drawing now
    // (DocumentFile.h), so an unchanged drawing read from an older layout is no change.
    QByteArray boundEmptyDrawing;
    std::int32_t firstx = 0; // previous drag point (rotation, rubber band)
    std::int32_t firsty = 0;
    std::int32_t obji = 0;       // index of the object being painted or hit
    std::int32_t firstdownx = 0; // first click of a two-click tool; copied to x1
    std::int32_t firstdowny = 0;
    std::int32_t secdownx = 0; // second click; copied to x2
    std::int32_t secdowny = 0;
    bool shiftkey = false;     // an aspect-keeping resize is under way
    std::int32_t aligntop = 0; // scratch of alignment and distribution
    std::int32_t alignleft = 0;
    std::int32_t alignright = 0;
    std::int32_t alignbottom = 0;
    SlotList<GroupPtr> grouplist;  // group records
    std::int32_t targi = 0;        // index of the object whose centre target is drawn
    bool draggingtoselect = false; // a rubber band is under way
    std::int32_t controli = 0;     // index of the object under the mouse-down

protected:
    bool shiftrelease = false; // Shift released during an aspect-keeping resize
    std::int32_t draghandle = 0;

public:
    std::int32_t origleft = 0; // box before an aspect-keeping resize
    std::int32_t origtop = 0;
    std::int32_t origwidth = 0;
    std::int32_t origheight = 0;
    std::int32_t dragvert = 0; // 1 while a Shift-drag is locked vertically
    std::int32_t draghorz = 0;
    bool inedit = false;                // the formations editor uses the canvas (endFormationEdit)
    SlotList<MarkerListPtr> markerlist; // marker lists
    std::int32_t currentmarkerlist = 0; // index in markerlist of the list in use
    bool actuallydragged = false;
    std::int32_t fieldtype = 0;   // pitch type 0..8
    std::int32_t fieldscheme = 0; // 0 white, 1 green, 2 striped (the window's canvas: 2)
    std::int32_t draggingtoselectx = 0;
    std::int32_t draggingtoselecty = 0;
    std::shared_ptr<polygonClass> pendingPolygon; // the polygon being entered
    bool completedPendingPolygon = false;
    std::int32_t lastdownx = 0; // last polygon click
    std::int32_t lastdowny = 0;
    // An armed click tool has taken its first click (a line's start, a polygon's corners)
    // and waits for the click that finishes it.
    bool toolClicksPending() const;

    // Lists. Emptying and replacing go through these two, which also clear every reference
    // into the lists (current object, a tool's clicks and pending polygon, painting and hit
    // indices, drag state).
    void emptyLists(unsigned which = kAllCanvasLists);
    // Swaps in complete new lists (a document read, an undo step) in one step.
    void replaceLists(SlotList<ShapePtr> objects, SlotList<GroupPtr> groups,
                      SlotList<MarkerListPtr> markers);
    // A canvas without marker lists gets "Markers 1" and uses it, so the panel's first
    // badge always numbers a marker. Lists go only when replaced (a document read, an undo
    // step), which calls it, and a canvas has none before the window's Open, which calls it.
    void ensureMarkerList();
    // A new list of the name (as newMarkerList) that numbers on after the highest number
    // the canvas's markers of that name already bear (a document's markers of a list it
    // does not hold), so its next marker never repeats one of theirs.
    MarkerListPtr makeMarkerList(const QString& name) const;

    // Object factory (ObjectFactory.h). addObject appends the object of a kind code with its
    // box, the click points as end points and the kind's defaults; it never reads the keys.
    void addObject(std::int32_t kind, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height);
    // The palette and the drawing tools: addObject, then the live Shift (ghost) and Control
    // (bunch of balls) effects.
    void addObjectWithKeys(std::int32_t kind, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);
    FactoryInputs factoryInputs() const;
    std::int32_t objectCount() const noexcept { return objectList.ubound(); }
    // One step of the mouse resize of currentObject; sides never drop under 10 pixels.
    void adjustObject(std::int32_t dl, std::int32_t dt, std::int32_t dw, std::int32_t dh);

    // Selection helpers.
    void editSelectAll();
    void DeselectAll();
    bool SelectionEx() const;
    // True when at least one object is selected (group records are not asked).
    bool thereisaselection() const;
    // The number of group records.
    std::int32_t groupcount() const noexcept { return grouplist.ubound(); }
    void eraseAllObjects();
    void rotatecurs() {}

    // Group identifiers: candidate if it is not 0 and no record or object uses it, else the
    // next free one.
    double uniqueGroupId(double candidate) const;
    double groupIdFromSeconds() const;      // group commands: the date and time in seconds
    double groupIdFromMicroseconds() const; // Duplicate: the microsecond clock

    // Alignment, distribution and stacking order of the selected, unlocked objects and
    // group records.
    void alignlefts();
    void alignrights();
    void aligntops();
    void alignbottoms();
    void alignvertctr();
    void alignhzctr();
    void distributehz();
    void distributevert();
    void sendtoback();
    void sendbackward();
    void sendforward();
    void sendtofront();

    // Painting.
    // Draws objectList(index), or a print copy made from it, with obji and targi set to index.
    void drawObjectAt(Graphics& g, std::int32_t index, shapeClass* printCopy = nullptr);
    void candraw(Graphics& g);
    void redraw();
    void refreshpolygons();
    void drawprintingmargins(Graphics& g);
    void addwatermark(Graphics& g);
    QString applytext(const QString& kind) const;

    // The painting pipeline (CanvasPipeline.cpp).
    // Pitch markings of a type at a scale around the centre of g; always returns normally.
    void drawfield(Graphics* g, std::int32_t type, double scale);
    // Repaints a rectangle of g with the grass bands while the window's canvas is striped.
    void drawstripescheme(Graphics& g, std::int32_t x, std::int32_t y, std::int32_t w,
                          std::int32_t h, double scale);
    // The rubber band from (firstx, firsty) to (x, y), into the canvas's own surface.
    void drawselectionregion(std::int32_t x, std::int32_t y);
    void drawthependingpolygon(Graphics& g);
    // Centre targets of the objects in the band or under the mouse (mouse handling).
    void drawtargets(std::int32_t x, std::int32_t y);
    // Failures of the painting passes, reported once after the pass.
    PaintReport& paintReport() noexcept { return paintReport_; }

    // Mouse interaction. The canvas's events (coordinates in canvas pixels); each catches
    // its own failures and shows its message through the host.
    bool Event_MouseDown(std::int32_t x, std::int32_t y);
    void Event_MouseDrag(std::int32_t x, std::int32_t y);
    void Event_MouseUp(std::int32_t x, std::int32_t y);
    void Event_MouseMove(std::int32_t x, std::int32_t y);
    // Dropped texts, one text box each, stacked downwards from the drop point.
    void Event_DropObject(const QStringList& texts, std::int32_t x, std::int32_t y);
    // The group side of a click on currentObject: select its outermost group with every
    // member, or flip the other members and the group record (the caller flips the object).
    void selectgroup();
    void togglegroup();
    // The rubber band from (firstx, firsty) to (x, y): selects what it encloses, with the
    // groups of what it encloses.
    void selectbydrag(std::int32_t x, std::int32_t y);
    // Selects the outermost group of currentObject and every object that carries it.
    void selgroupsbydrag();
    // Puts back the box saved when Shift was first held in a corner resize.
    void snaptomouse(std::int32_t handle, std::int32_t x, std::int32_t y);
    // Rotation mode: the cursor by where (x, y) lies around currentObject's box, and the
    // angles of the previous and the present drag point around its rotation centre.
    void setrotatecursor(std::int32_t x, std::int32_t y);
    double angfirstmouse(std::int32_t x, std::int32_t y) const;
    double angsecondmouse(std::int32_t x, std::int32_t y) const;
    // One step of the busy cursor's animation.
    void runclockcursor();
    // The pitch position of (x, y) in yards, into the "Field Position" readout.
    void fieldcoords(std::int32_t x, std::int32_t y);

    // Painting caches.
    // One move step painted from the layer below the moving selection and the objects
    // that meet what changed; the same pixels as redraw(). Falls back to redraw().
    void redrawMoveStep();
    // One band step painted from the drawing without the band, repainted only where
    // selection marks changed; the same pixels as redraw(). Falls back to redraw().
    void redrawBandStep();
    // Forgets the layers of moves and bands (the gesture ended or the drawing changed
    // otherwise).
    void dropDragLayers();

    // Ends a formation edit: inedit False, and the host told when it was True. No redraw.
    void endFormationEdit();

    // Undo restore.
    // Replaces the drawing by an undo snapshot (a document in memory), clears inedit and
    // redraws. A block that does not read changes nothing and answers false. The title,
    // theDocument and fieldscheme stay.
    bool loadUndo(const QByteArray& block);

    // Object commands and grouping.
    // Moves the box of every selected, unlocked group record one pixel for an arrow key's
    // code (28 left, 29 right, 30 up, 31 down); other codes change nothing. No redraw.
    void nudgegroup(std::int32_t code);
    // Group ids in use by a record or an object (slot 0 is no id).
    GroupIdSet groupIdsInUse() const;
    // candidate when it is not 0 and not in `used`, else the next free one.
    static double nextFreeGroupId(double candidate, const GroupIdSet& used);
    // Selects exactly the objects of one kind, locked or not, and no group; redraws.
    void selectAllOfKind(std::int32_t kind);
    // Copies the selected, unlocked objects 4 pixels right and down onto the top of the
    // stack, and the selected, unlocked groups that a copied object belongs to under new
    // ids; the copies are selected in place of their sources. Redraws.
    void duplicateselection();
    // Removes the selected objects, locked or not, keeping the order of the rest; drops
    // the group records no remaining object carries; clears currentObject.
    void removeselection();
    // Drops every group record whose id no object carries.
    void dropUncarriedGroups();
    // Empties objects and groups, unbinds the document, ends the formations watermark,
    // restarts every marker list's numbering and redraws the bare pitch.
    void cleardrawing();
    // True when the selected, unlocked objects form at least two units (loose objects and
    // outermost groups).
    bool okaytogroup() const;
    // Groups the selected, unlocked objects under `id` when okaytogroup allows; the record's
    // box is the members' bounding box. Redraws and answers true when it made a group.
    bool Addgroup(double id);
    // While a group record is selected: every selected, unlocked grouped object leaves its
    // outermost group; a record goes when no object carries its id any more. Redraws, and
    // marks the drawing changed when an object left a group. False when no group record is
    // selected (nothing done).
    bool ungroupselection();
    // Locks (lock true) or unlocks the objects and group records, only the selected ones
    // when selectedOnly; each by its own flags, the selection unchanged. Marks the drawing
    // changed when a flag changed and answers whether one did; does not redraw.
    bool setLocks(bool lock, bool selectedOnly);
    // Appends a selected group record `id` whose box is alignleft..alignright by
    // aligntop..alignbottom.
    void appendAlignedGroupRecord(double id);

    // Formations and tactical tools.
    // Puts the ten players of the stored formation `name` (read from db) on top of the
    // drawing: attackers unselected; defenders sent to the back and everything deselected
    // (the selection is dropped first, so nothing of the user's goes back with them).
    // Nothing happens when db has no such row. Does not repaint.
    void placeformation(Database* db, const QString& name);
    // Deselects everything, then makes every figure of `kind` (attacker or defender) one new
    // selected group, unlocked and selected, around their boxes, and marks the drawing
    // changed; redraws when the drawing holds objects. True when it made a group.
    bool groupAllOfKind(std::int32_t kind);
    // Gives the attackers (the selected, unlocked ones, or all) a selected defender 15 pixels
    // towards the direction's goal point; Above and Left send the selection to the back
    // (Left first deselects the new defenders above the goal). An attacker on the goal point
    // is only deselected; a pitch with no goal that way marks nothing. Repaints.
    void markAttackers(MarkDirection direction, bool allAttackers);

private:
    void clearReferences(unsigned which);
    void paintObjects(Graphics& g);
    void paintKeyHint(Graphics& g);
    // The stages of candraw: ground, frame, markings, margins and watermark; objects from
    // first to last; pending polygon, band and key hint.
    void paintBackground(Graphics& g);
    void paintObjectRange(Graphics& g, std::int32_t first, std::int32_t last);
    void paintOverlays(Graphics& g);

    // Mouse interaction steps.
    bool rotationPress(std::int32_t x, std::int32_t y);
    bool toolPress(std::int32_t x, std::int32_t y);
    bool selectionPress(std::int32_t x, std::int32_t y);
    void moveSelection(std::int32_t x, std::int32_t y);
    void resizeStep(std::int32_t x, std::int32_t y, std::int32_t notedControli);
    void cornerStep(shapeClass& o, std::int32_t x, std::int32_t y);
    void controlPointStep(shapeClass& o, std::int32_t x, std::int32_t y);
    void bandStep(std::int32_t x, std::int32_t y);
    void rotationStep(std::int32_t x, std::int32_t y);
    void completeTool();
    void paintPointMark(std::int32_t x, std::int32_t y);
    // currentObject when it is still in objectList, else null.
    shapeClass* currentInList() const;

    // Gesture state of the double-click test.
    std::weak_ptr<shapeClass> pressHit_;    // the object whose body the press hit
    std::weak_ptr<shapeClass> clickedLast_; // that object at the last clean release
    std::int32_t lastReleaseX_ = 0;
    std::int32_t lastReleaseY_ = 0;

    struct DragLayers;
    std::unique_ptr<DragLayers> dragLayers_;
    struct BandLayers;
    std::unique_ptr<BandLayers> bandLayers_;

    PaintReport paintReport_;
    bool groupBoxesStale_ = false; // a grouped object changed its size while it painted

    PlainCanvasHost plainHost_;
    CanvasHost* host_ = &plainHost_;
};

// The installed canvas, or null; never creates one (painting and hit tests use this).
drawCanvasClass* currentCanvas() noexcept;
// The one canvas of the program, created on first use.
drawCanvasClass& theCanvas();

// Installs a canvas for its own lifetime and restores the previous one afterwards (tests).
class ScopedCanvas {
public:
    ScopedCanvas();
    ~ScopedCanvas();
    ScopedCanvas(const ScopedCanvas&) = delete;
    ScopedCanvas& operator=(const ScopedCanvas&) = delete;
    drawCanvasClass& operator*() const { return *canvas_; }
    drawCanvasClass* operator->() const { return canvas_.get(); }
    drawCanvasClass& get() const { return *canvas_; }

private:
    std::shared_ptr<drawCanvasClass> canvas_;
    std::shared_ptr<drawCanvasClass> previous_;
};

} // namespace dy
