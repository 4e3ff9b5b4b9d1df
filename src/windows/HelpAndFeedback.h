#pragma once
// What the Help menu's three items open.
namespace dy {

// The help window, created when there is none; an open one is brought to the front.
void showHelpWindow();
// The two feedback forms, created when there is none; an open one comes to the front
// with its contents.
void showBugReportForm();
void showFeatureRequestForm();

} // namespace dy
