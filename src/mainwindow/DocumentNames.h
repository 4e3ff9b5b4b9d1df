#pragma once
// The names the document commands suggest in their save dialogs.
#include <QString>

namespace dy {

// Save as: "copy" inserted before the first "." of the bound document's name ("Drill.dyx"
// gives "Drillcopy.dyx", "a.b.dyx" "acopy.b.dyx"), appended when it has none ("Drill"
// gives "Drillcopy"); no name gives "".
QString saveAsSuggestedName(const QString& documentName);

// JPEG export: the window title, without surrounding blanks, up to its first "." followed
// by ".jpg" ("my.drill.dyx" gives "my.jpg", " Untitled" "Untitled.jpg", "" gives ".jpg").
QString jpegSuggestedName(const QString& title);

} // namespace dy
