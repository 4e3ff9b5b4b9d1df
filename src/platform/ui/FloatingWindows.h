#pragma once
// Hiding and showing every floating (tool) window of the program at once.
namespace dy {

void HideAllFloatingWindows();
// Shows again the floating windows that the last HideAllFloatingWindows hid.
void ShowAllFloatingWindows();

} // namespace dy
