#pragma once
// The pause that long print loops take after each row (the program's yieldtime(10, 20)).
// The application installs it; until then a row goes on at once.
#include <functional>

namespace dy {

void printYield();
// Installs the pause (an empty function restores the default); returns the previous one.
std::function<void()> setPrintYield(std::function<void()> pause);

} // namespace dy
