#include "windows/HelpAndFeedback.h"

namespace dy {

// Placeholders.
void showHelpWindow() {}
void showBugReportForm() {}
void showFeatureRequestForm() {}

} // namespace dy
