#include "windows/HelpAndFeedback.h"

#include "windows/FeatureRequest.h"
#include "windows/HelpWindow.h"
#include "windows/bugreport.h"

namespace dy {
namespace {

void bringForward(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace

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
