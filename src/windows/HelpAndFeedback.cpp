#include "windows/HelpAndFeedback.h"

#include "platform/ui/SmallWindows.h"
#include "windows/FeatureRequest.h"
#include "windows/HelpWindow.h"
#include "windows/bugreport.h"

namespace dy {

void showHelpWindow() {
    bringForward(HelpWindow::instance());
}

void showBugReportForm() {
    bringForward(bugreport::instance());
}

void showFeatureRequestForm() {
    bringForward(FeatureRequest::instance());
}

} // namespace dy
