#pragma once
// The print state shared by the pitch markings, the figure painters and the print and
// export commands. The program-wide module's print fields are these.
namespace dy {

struct PrintState {
    bool printison = false;         // a page or the 300 dpi picture is being painted
    double printmultx = 1.0;        // horizontal print scale (4.0 at 300 dpi)
    double printmulty = 1.0;        // vertical print scale, set with printmultx
    bool errordrawingfield = false; // a pitch-marking failure was reported this run
};

// The one print state of the running program.
PrintState& printState();

} // namespace dy
