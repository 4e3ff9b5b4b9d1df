#pragma once
// The end of the desktop session (logout, shutdown): the session manager asks the program
// to commit its data first, and may be told to cancel.
#include <functional>

namespace dy {

// The save offer at the end of the session, as File > Quit makes it: when the drawing is
// worth it (saveOfferDue) and the session manager lets the program ask (mayAsk, asked only
// then), the save-changes dialog, after which a saved or let-go drawing is emptied, so the
// closing that ends the session asks nothing more. True when the session may end; false
// when the coach cancelled, or the save was cancelled or failed (the drawing stays). When
// the program may not ask, nothing changes and the session may end.
bool offerToSaveAtSessionEnd(const std::function<bool()>& mayAsk);

// Answers the session manager's commit-data request with that offer, cancelling the end
// of the session when it says so. The program does not quit here: the session manager
// ends it afterwards, or not. Installed once by the running program.
void watchSessionEnd();

} // namespace dy
