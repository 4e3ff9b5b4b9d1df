/*
 * Holds the pause in one function-local static; printYield calls it only when one is set, and
 * setPrintYield swaps it out.
 */
#include "shapes/boxes/PrintYield.h"

namespace dy {

namespace {
std::function<void()>& installed() {
    static std::function<void()> pause;
    return pause;
}
} // namespace

void printYield() {
    if (installed()) installed()();
}

std::function<void()> setPrintYield(std::function<void()> pause) {
    auto previous = std::move(installed());
    installed() = std::move(pause);
    return previous;
}

} // namespace dy
