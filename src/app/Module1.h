#pragma once
// Program-wide state: the application database, the answers modal dialogs hand back to
// the code that showed them, the drag state, and yieldtime. Plain values
// read and written on the event loop's thread only.
#include "platform/Color.h"
#include "platform/Database.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace dy {

struct Module1Globals {
    // The application database for the whole run; null when start-up found no data folder.
    std::unique_ptr<Database> myrealdb;
    QString solutionfolder; // the data folder found at start-up

    bool Closing = false;

    // Dialog answers: each dialog writes its global before it closes; callers read it
    // when the modal show returns.
    std::int32_t savedocmodalresult = 0; // 1 save, 2 cancel, 3 don't save; 0 none yet
    bool modalresult = false;
    QString modaltext;
    bool modalresponse = false;
    QString dialoguetext;
    QString pendingstring;
    std::int32_t pendingmarkernext = 0;

    // The print fields (printison, printmultx, printmulty, errordrawingfield) are the
    // painters' print state: dy::printState() (canvas/PrintState.h).

    // Drags.
    std::int32_t dragon = 0;
    Color dragswatch;
    bool dragison = false;
    bool c1dragison = false;
    bool draggingplayer = false;
    std::int32_t dragplayerdeltax = 0;
    std::int32_t dragplayerdeltay = 0;
    std::int32_t windowborder = 0;

    std::int32_t lastupdate = 0; // ticks at the end of the last pause of yieldtime

    // Pauses `ms` milliseconds when more than `interval` ticks have passed since the end of
    // the last pause; otherwise returns at once. Reads the tick clock provider.
    void yieldtime(std::int32_t interval, std::int32_t ms);
};

// The one set of globals.
Module1Globals& Module1();

// Releases everything and returns every global to its zero value (program end, tests).
void resetModule1();

// Makes exit() close the application database before Qt's own statics are gone (Qt calls
// exit() itself when the display goes away). Call once the database is connected; the
// handler is registered once.
void closeDatabaseAtExit();

} // namespace dy
