#pragma once
// The help window and the two feedback forms. NOT YET BUILT: placeholders that do
// nothing (see docs/architecture.md, "Not yet built").
namespace dy {

void showHelpWindow();
void showBugReportForm();
void showFeatureRequestForm();

} // namespace dy
