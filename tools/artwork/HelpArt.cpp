// The help text: topics and subtopics, each with its detail, in the help file's line format
// ("MAIN TOPIC: ", "SUBTOPIC: ", "DETAIL: "; a vertical bar is a line break in a detail).
#include "Groups.h"

#include <QFile>

namespace art {

namespace {

// A subtopic is tied to no main topic by any field. It belongs to whichever main topic comes
// before it in kTopics, so the order of the array is the outline of the help. Moving an entry with
// sub set moves it under a different main topic.
struct Topic {
    // True writes the entry's first line with "SUBTOPIC: ", false with "MAIN TOPIC: ". The first
    // entry in kTopics is a main topic, so the written file never opens with a subtopic.
    bool sub;
    // Written unchanged after the prefix, on the same line. A newline in a name would break the
    // one-record-per-line format that writeHelp produces.
    const char* name;
    // The whole detail goes on one DETAIL line. A vertical bar stands for a line break, and two
    // bars give an empty line between paragraphs. The language joins adjacent string literals into
    // one, so a detail can be split across source lines, but each piece must keep its own trailing
    // space: "click on " followed by "the pitch" reads correctly only because of that space.
    const char* detail;
};

// Written in array order, each entry as two lines: the prefixed name, then its DETAIL line. Adding
// an entry needs no other change, because writeHelp walks the whole array with a range-for.
const Topic kTopics[] = {
    {false, "Welcome to Drillyard",
     "Drillyard lets you draw practice drills and tactical diagrams on a football pitch.||"
     "The drawing canvas is in the middle of the main window. On its left are the drawing palette "
     "and the Formatting, Color, Text and Field Position panels; on its right the Markers, Value "
     "Lists and Rosters panels.||Choose a topic from the list to read about it."},
    {true, "The drawing palette",
     "The sixteen buttons of the palette add figures and start the drawing tools:|"
     "- attacker, defender, neutral player and goalkeeper|"
     "- ball, cone and flag|"
     "- curved arrow, dotted arrow, dribble, shot and pressure line|"
     "- square, circle and free polygon (one button)|"
     "- straight line and curved line (one button)|"
     "- text box||"
     "Hold down a button that carries more than one tool until its choices open, click the one "
     "you want, then click the button to use it. The selection arrow puts every button back to "
     "rest."},
    {false, "Players and equipment",
     "Click a figure button in the palette to put an attacker, defender, neutral player, "
     "goalkeeper, ball, cone or flag on the pitch. The new figure is selected, so you can drag it "
     "straight to its place."},
    {true, "Ghost figures",
     "Hold Shift while you add a figure to get its ghost: a see-through figure that shows where a "
     "player was or is going to be. While Shift is held a reminder shows in the lower left corner "
     "of the pitch."},
    {true, "A bunch of balls",
     "Hold Ctrl while you add a ball to put down a bunch of balls instead of a single one."},
    {true, "Neutral players",
     "A neutral player wears a bib in the current fill colour. Choose another fill colour before "
     "you add the player to give the bib that colour."},
    {true, "Player themes",
     "In Preferences you can draw the field players as little men or as checkers: a red pentagon "
     "for an attacker and a blue disc for a defender. Double-click a checker to give it a label, "
     "such as a shirt number."},
    {false, "Arrows and lines",
     "Arrow and line tools stay armed until you have drawn with them. Click the tool, then click "
     "on "
     "the pitch at the start point and click again at the end point. Hold Shift for the second "
     "click to keep the line straight across or straight up and down. Drag the round handles of "
     "a selected arrow or curved line to bend it."},
    {true, "Kinds of movement",
     "Curved arrow: the run of a player.|"
     "Dotted arrow: often used for a pass.|"
     "Dribble: a zig-zag line for a run with the ball.|"
     "Shot: a trail of balls flying to the target.|"
     "Pressure line: a line ending in a bar, for directed pressure.|"
     "Straight and curved lines have no head."},
    {true, "Polygons",
     "Hold the shape button down until its choices open, click the free polygon, then click the "
     "button again. Click on the pitch at each corner, then click on the first corner again to "
     "close the polygon. The cursor changes when you are "
     "close enough to close it."},
    {false, "Text and labels",
     "The text button adds a text box. Double-click a text box to edit its text. The Text panel "
     "sets the font, size, colour, style (bold, italic, underline) and alignment of the selected "
     "text."},
    {true, "Rosters and label lists",
     "Drillyard keeps your teams with their players, and lists such as coaches, drills and "
     "positions. Double-click a player in the Rosters panel, or drag players onto the pitch, to "
     "place their names as text labels; in the Value Lists panel, choose a player, or a list and "
     "then one of its items. Edit the teams with Edit > Teams and the lists with Edit > Label "
     "Lists."},
    {true, "Marker lists",
     "Markers are numbered badges. Each marker list numbers its own markers, with its own dot and "
     "text colours.||"
     "To put a marker on the pitch, press the badge of a list in the Markers panel: the round, "
     "numbered badge at the start of the list's row. The list's next marker appears near the "
     "left edge of the pitch, below the list's earlier markers; once a column reaches the "
     "bottom of the pitch, the next markers start a further column to the right. Drag a "
     "marker to its place.||"
     "The + in the panel's header adds a list. Double-click a list's name to rename it or set "
     "its next number, and one of its two colour squares to change the colour of its markers or "
     "of their numbers."},
    {false, "Selecting and editing",
     "Click an object to select it; Shift-click adds it to the selection or takes it out. Drag "
     "across empty pitch to select the objects inside the band; a polygon is selected by "
     "clicking it.||"
     "Drag the selection to move it. To keep the move straight across or straight up and down, "
     "press Shift after the mouse button and hold it while you drag. Shift held when you press "
     "the mouse button adds the object you press to the selection or takes it out: a selected "
     "object pressed with Shift leaves the selection and stays where it is. The arrow keys "
     "nudge the selection and the Delete key removes it."},
    {true, "Resizing and rotating",
     "Drag a corner handle of a selected rectangle, oval, straight line or text box to resize it "
     "(not while it is in a group); hold Shift to keep it square. Object > Rotate turns one "
     "selected rectangle or oval, or an attacker drawn as a checker: drag around it to turn it, "
     "and click on its centre when you are done."},
    {true, "Duplicating and selecting",
     "Object > Duplicate (Ctrl+D) copies the selection. Edit > Select All (Ctrl+A) selects "
     "everything, and the Edit menu also selects all defenders, attackers, cones or flags at once. "
     "Edit > Clear Drillyard empties the drawing."},
    {false, "Colour and opacity",
     "The Color panel holds the border and fill colour wells with their opacity sliders, ten "
     "colour swatches and black and white. Drag a swatch onto a well, or double-click a well for "
     "the colour picker, to give the selected objects that colour. Lower an opacity slider to "
     "make borders or fills see-through.||"
     "What new objects take:|"
     "- Squares, circles and polygons: the colour shown by the border well's ring, the colour "
     "of the fill well and the values of the opacity sliders. A click on a square, circle, "
     "polygon, straight line or circle-dotted arrow puts its border colour into the border "
     "well; a click on a player, equipment, a text box or another arrow or line leaves the "
     "border well as it is.|"
     "- Straight lines: the colour of the fill well.|"
     "- Arrows, curved lines, dribbles, shots and pressure lines, and the bib of a neutral "
     "player: the current border and fill colours (a dotted arrow is drawn in the fill colour). "
     "A click on an object makes its fill colour the current one, and its border colour too "
     "when it puts that into the border well; a colour you "
     "then drop on the border or fill well, or pick for it, becomes the current border or fill "
     "colour.|"
     "- Text boxes, and names and items placed from the Rosters and Value Lists panels by "
     "double-click or choice: the colour of the Text panel's colour well; text dragged onto the "
     "canvas takes the fill well's colour. Either is black while the fill well is white."},
    {false, "Arranging",
     "The Formatting panel lines objects up, spaces them evenly, changes their stacking order and "
     "locks them in place."},
    {true, "Aligning and spacing",
     "Select two or more objects to align them, three or more to space them evenly. The upper "
     "strip aligns their left edges, their centres or their right edges, or spaces them evenly "
     "from left to right. The lower strip aligns their tops, middles or bottoms, or spaces them "
     "evenly from top to bottom."},
    {true, "Stacking order",
     "Objects added later lie on top. Use the stacking strip or the Object menu to move the "
     "selection forward, to the front, backward or to the back."},
    {true, "Grouping and locking",
     "Object > Group (Ctrl+G) joins the selection into a group that moves as one; Object > "
     "Ungroup takes it apart again. Tactical > Group All Attackers and Group All Defenders group a "
     "whole side at once.||"
     "Lock Selected keeps objects where they are until you unlock them; Lock All and Unlock All "
     "work on the whole drawing."},
    {false, "Pitch backgrounds",
     "View > Background chooses the pitch: Full Field, Half Field, Penalty Area, Penalty Area "
     "(vert), one of the four quadrants, or None. The pitch colour (white, green or striped) is "
     "set in Preferences. The dotted outline is a guide for printing: what lies inside it is "
     "printed on Letter and A4 paper alike, while the edge of the page may cut off what lies "
     "outside it."},
    {false, "Formations",
     "Tactical > Insert Formation puts ten players on the pitch in a 4-4-2, 4-3-3, 3-4-3, 3-5-2 "
     "or 4-5-1, as attackers (Offensive) or defenders (Defensive), laid out for the current "
     "background.||"
     "Edit > Formations opens the formations editor, where you can move the players of a stored "
     "formation and save it."},
    {true, "Marking attackers",
     "Tactical > Mark Selected Attackers or Mark All Attackers places a defender next to each "
     "attacker, on the side of the goal: Above, Below or Left says where that goal lies."},
    {false, "Saving and opening",
     "File > Save (Ctrl+S) saves the drawing; a new drawing is given a name in My Drawings. Save "
     "as saves it under a new name, and Save as Template keeps it in My Templates as a starting "
     "point for new drawings.||"
     "File > Open (Ctrl+O) opens a drawing; Open Drawing and Open Template browse the two "
     "libraries, and View > Open My Drawings and Open My Templates show their folders in your "
     "file manager. Before New, Open or Quit takes a drawing away, Drillyard offers to save it; "
     "File > Close saves a drawing that already has a file without asking."},
    {true, "Library folders",
     "My Drawings starts with the folders Attacking, Defending and Restarts. Edit > New Drawings "
     "Subfolder and New Templates Subfolder add folders of your own."},
    {false, "Undo and redo",
     "Edit > Undo (Ctrl+Z) steps back through the last 29 changes to the drawing, and Edit > Redo "
     "(Ctrl+Shift+Z) steps forward again."},
    {false, "Printing and pictures",
     "File > Print (Ctrl+P) prints the drawing on one page.||"
     "File > Export as JPEG saves a picture of the drawing: Print Resolution (300 dpi) for "
     "handouts and documents, Screen Resolution (72 dpi) for e-mail and web pages."},
    {false, "Preferences",
     "Edit > Preferences sets the opening background, the pitch colour, the player theme, whether "
     "objects show targets under the mouse, the font and size of new text boxes and the palette's "
     "tool tips. View > Targets turns the targets on and off."},
    {false, "Feedback",
     "Found a bug or missing a feature? Drillyard has a form for each: describe what happened or "
     "what you would like, and send it to the Drillyard team."},
};

} // namespace

// Builds the whole file in memory and then writes it in one call. Before each record except the
// first it adds a newline, so the file has no leading blank line and no trailing newline. Example
// with two entries: "MAIN TOPIC: A\nDETAIL: x\nSUBTOPIC: B\nDETAIL: y".
bool writeHelp(const QString& file) {
    // The const char* texts are appended as their raw bytes, and no encoding step is applied.
    QByteArray text;
    for (const Topic& t : kTopics) {
        // Checking isEmpty works as a "not the first record" test because every record appends at
        // least its non-empty prefix.
        if (!text.isEmpty()) text.append('\n');
        text.append(t.sub ? "SUBTOPIC: " : "MAIN TOPIC: ");
        text.append(t.name);
        // Ends the name line and starts the detail line, so each topic always takes exactly two
        // lines.
        text.append("\nDETAIL: ");
        text.append(t.detail);
    }
    // The QFile closes when it goes out of scope at the end of the function.
    QFile out(file);
    // Truncate stops a shorter text from leaving the tail of an older file behind. The && means
    // nothing is written when open fails. The result is false on a failed open, and also on a
    // short write, where write returns fewer bytes than text.size() or -1.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size();
}

} // namespace art
