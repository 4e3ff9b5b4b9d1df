#pragma once
// The one open window of a kind the program shows at most once: null while none is open.
#include <QPointer>

namespace dy {

template <class W> QPointer<W>& soleWindow() {
    static QPointer<W> window;
    return window;
}

} // namespace dy
