// Stacking order: the selected, unlocked objects move inside objectList (one reorder), so
// every object keeps its identity and all its fields.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"

#include <numeric>
#include <utility>
#include <vector>

namespace dy {

namespace {

// The movable flag of every object (slot 0 unused) and how many there are.
std::vector<char> movableFlags(const drawCanvasClass& c, int& count) {
    std::vector<char> flags(static_cast<size_t>(c.objectCount()) + 1, 0);
    count = 0;
    for (int i = 1; i <= c.objectCount(); ++i)
        if (isMovable(*checkNotNil(c.objectList[i]))) {
            flags[static_cast<size_t>(i)] = 1;
            ++count;
        }
    return flags;
}

std::vector<int> identityOrder(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Reorders (when there is an order), redraws, and marks the drawing changed when an object
// changed places.
void finish(drawCanvasClass& c, const std::vector<int>* order) {
    bool moved = false;
    if (order) {
        for (size_t k = 0; k < order->size() && !moved; ++k)
            moved = (*order)[k] != static_cast<int>(k) + 1;
        c.objectList.reorder(*order);
    }
    c.redraw();
    if (moved) c.host().markDrawingChanged();
}

} // namespace

void drawCanvasClass::sendtoback() {
    int count = 0;
    const std::vector<char> movable = movableFlags(*this, count);
    if (count == 0) return;
    // The moved objects at the bottom in their order, the others above them in theirs.
    std::vector<int> order;
    order.reserve(static_cast<size_t>(objectCount()));
    for (int pass : {1, 0})
        for (int i = 1; i <= objectCount(); ++i)
            if (movable[static_cast<size_t>(i)] == pass) order.push_back(i);
    finish(*this, &order);
}

void drawCanvasClass::sendbackward() {
    int count = 0;
    const std::vector<char> movable = movableFlags(*this, count);
    if (count == 0) return;
    // Nothing moves when the lowest movable object is already at the bottom.
    if (movable[1]) return finish(*this, nullptr);
    // From the bottom up, each movable object changes places with the one below it.
    std::vector<int> order = identityOrder(objectCount());
    for (int i = 2; i <= objectCount(); ++i)
        if (movable[static_cast<size_t>(i)])
            std::swap(order[static_cast<size_t>(i) - 2], order[static_cast<size_t>(i) - 1]);
    finish(*this, &order);
}

void drawCanvasClass::sendforward() {
    int count = 0;
    const std::vector<char> movable = movableFlags(*this, count);
    if (count == 0) return;
    const int n = objectCount();
    // Nothing moves when the top object is movable.
    if (movable[static_cast<size_t>(n)]) return finish(*this, nullptr);
    // From the top down, each movable object changes places with the one above it.
    std::vector<int> order = identityOrder(n);
    for (int i = n - 1; i >= 1; --i)
        if (movable[static_cast<size_t>(i)])
            std::swap(order[static_cast<size_t>(i) - 1], order[static_cast<size_t>(i)]);
    finish(*this, &order);
}

void drawCanvasClass::sendtofront() {
    int count = 0;
    const std::vector<char> movable = movableFlags(*this, count);
    if (count == 0) return;
    const int n = objectCount();
    // Nothing moves when the top object is movable.
    if (movable[static_cast<size_t>(n)]) return finish(*this, nullptr);
    // The others keep their order; the moved objects go on top, the highest of them lowest.
    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i)
        if (!movable[static_cast<size_t>(i)]) order.push_back(i);
    for (int i = n; i >= 1; --i)
        if (movable[static_cast<size_t>(i)]) order.push_back(i);
    finish(*this, &order);
}

} // namespace dy
