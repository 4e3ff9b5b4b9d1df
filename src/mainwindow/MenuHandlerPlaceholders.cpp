// Menu commands of the main window that are not built yet: each does nothing and leaves
// the command unhandled. The real commands live in their own files; a command built there
// leaves this file.
#include "mainwindow/Window1.h"

namespace dy {} // namespace dy
