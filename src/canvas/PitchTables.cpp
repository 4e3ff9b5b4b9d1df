#include "canvas/PitchTables.h"

namespace dy {

namespace {

using K = MarkKind;
using P = MarkPen;

struct Row {
    K kind;
    P pen;
    const char* args[4];
};

// Full field: goals at the top and the bottom.
const Row kFull[] = {
    {K::Rect, P::Line, {"cx-207s", "cy-283s", "415s", "565s"}},           // outline
    {K::Oval, P::Line, {"cx-52s", "(cy-283s)+10s", "104s", "104s"}},      // top arc circle
    {K::Oval, P::Line, {"cx-52s", "(cy+283s)-114s", "104s", "104s"}},     // bottom arc circle
    {K::Ground, P::Fill, {"cx-122s", "cy-283s", "243s", "93s"}},          // top box inside
    {K::Ground, P::Fill, {"cx-122s", "(cy+283s)-94s", "243s", "93s"}},    // bottom box inside
    {K::Rect, P::Line, {"cx-122s", "cy-283s", "243s", "93s"}},            // top penalty box
    {K::Rect, P::Line, {"cx-122s", "(cy+283s)-94s", "243s", "93s"}},      // bottom penalty box
    {K::Rect, P::Line, {"cx-72s", "cy-283s", "143s", "31s"}},             // top goal area
    {K::Rect, P::Line, {"cx-72s", "(cy+283s)-32s", "143s", "31s"}},       // bottom goal area
    {K::Line, P::Line, {"cx-42s", "(cy-283s)-14s", "cx-42s", "cy-283s"}}, // top goal
    {K::Line, P::Line, {"cx-42s", "(cy-283s)-14s", "cx+42s", "(cy-283s)-14s"}},
    {K::Line, P::Line, {"cx+42s", "(cy-283s)-14s", "cx+42s", "cy-283s"}},
    {K::Line, P::Line, {"cx-42s", "(cy+283s)+13s", "cx-42s", "(cy+283s)-s"}}, // bottom goal
    {K::Line, P::Line, {"cx-42s", "(cy+283s)+13s", "cx+42s", "(cy+283s)+13s"}},
    {K::Line, P::Line, {"cx+42s", "(cy+283s)+13s", "cx+42s", "(cy+283s)-s"}},
    {K::Line, P::Line, {"cx-207s", "cy", "cx+207s", "cy"}},                   // halfway line
    {K::Oval, P::Line, {"cx-52s", "cy-52s", "104s", "104s"}},                 // centre circle
    {K::Line, P::Line, {"cx-3s", "(cy-283s)+60s", "cx+3s", "(cy-283s)+60s"}}, // penalty spots
    {K::Line, P::Line, {"cx-3s", "(cy+283s)-60s", "cx+3s", "(cy+283s)-60s"}},
};

// Half field: the upper half, the outline's lower side is the halfway line.
const Row kHalf[] = {
    {K::Rect, P::Line, {"cx-207s", "cy-283s", "415s", "286s"}},           // outline
    {K::Oval, P::Line, {"cx-52s", "(cy-283s)+10s", "104s", "104s"}},      // arc circle
    {K::Oval, P::Line, {"cx-52s", "cy-52s", "104s", "104s"}},             // centre circle
    {K::Ground, P::Fill, {"cx-122s", "cy-283s", "243s", "93s"}},          // box inside
    {K::Ground, P::Fill, {"cx-122s", "cy+3s", "243s", "60s"}},            // below the outline
    {K::Rect, P::Line, {"cx-122s", "cy-283s", "243s", "93s"}},            // penalty box
    {K::Rect, P::Line, {"cx-72s", "cy-283s", "143s", "31s"}},             // goal area
    {K::Line, P::Line, {"cx-42s", "(cy-283s)-14s", "cx-42s", "cy-283s"}}, // goal
    {K::Line, P::Line, {"cx-42s", "(cy-283s)-14s", "cx+42s", "(cy-283s)-14s"}},
    {K::Line, P::Line, {"cx+42s", "(cy-283s)-14s", "cx+42s", "cy-283s"}},
    {K::Line, P::Line, {"cx-3s", "(cy-283s)+60s", "cx+3s", "(cy-283s)+60s"}}, // penalty spot
};

// Penalty area close-up, goal line across the top.
const Row kPenalty[] = {
    {K::Rect, P::Black, {"cx-221s", "cy-280s", "442s", "351s"}},          // frame
    {K::Oval, P::Line, {"cx-72s", "(cy-237s)+10s", "145s", "145s"}},      // arc circle
    {K::Ground, P::Fill, {"cx-150s", "cy-250s", "300s", "137s"}},         // box inside
    {K::Line, P::Line, {"cx-218s", "cy-250s", "cx+218s", "cy-250s"}},     // goal line
    {K::Rect, P::Line, {"cx-177s", "cy-250s", "357s", "138s"}},           // penalty box
    {K::Rect, P::Line, {"cx-104s", "cy-250s", "211s", "49s"}},            // goal area
    {K::Line, P::Line, {"cx-62s", "(cy-254s)-14s", "cx-62s", "cy-250s"}}, // goal
    {K::Line, P::Line, {"cx-62s", "(cy-254s)-14s", "cx+62s", "(cy-254s)-14s"}},
    {K::Line, P::Line, {"cx+62s", "(cy-254s)-14s", "cx+62s", "cy-250s"}},
    {K::Line, P::Line, {"cx-5s", "(cy-218s)+60s", "cx+5s", "(cy-218s)+60s"}}, // penalty spot
};

// Penalty area turned sideways, goal line down the left side.
const Row kPenaltyVertical[] = {
    {K::Rect, P::Black, {"cx-232s", "cy-271s", "344s", "542s"}},      // frame
    {K::Oval, P::Line, {"cx-176s", "cy-92s", "186s", "186s"}},        // arc circle
    {K::Ground, P::Fill, {"cx-190s", "cy-210s", "163s", "420s"}},     // box inside
    {K::Line, P::Line, {"cx-196s", "cy-269s", "cx-196s", "cy+269s"}}, // goal line
    {K::Rect, P::Line, {"cx-196s", "cy-220s", "170s", "440s"}},       // penalty box
    {K::Rect, P::Line, {"cx-196s", "cy-129s", "59s", "258s"}},        // goal area
    {K::Line, P::Line, {"cx-218s", "cy-75s", "cx-196s", "cy-75s"}},   // goal
    {K::Line, P::Line, {"cx-218s", "cy-75s", "cx-218s", "cy+75s"}},
    {K::Line, P::Line, {"cx-218s", "cy+75s", "cx-196s", "cy+75s"}},
    {K::Line, P::Line, {"cx-83s", "cy-6s", "cx-83s", "cy+6s"}}, // penalty spot
};

// The quadrants: touch line, first horizontal line, two circles, three ground repaints
// (box inside, beyond the halfway line, beyond the inner side), goal area, penalty box,
// goal, second horizontal line, penalty spot, black frame.
const Row kQuadUL[] = {
    {K::Line, P::Line, {"cx-204s", "cy-240s", "cx-204s", "cy+266s"}}, // touch line
    {K::Line, P::Line, {"cx-204s", "cy-240s", "cx+217s", "cy-240s"}}, // goal line
    {K::Oval, P::Line, {"cx+91s", "cy-222s", "198s", "198s"}},        // arc circle
    {K::Oval, P::Line, {"cx+91s", "cy+149s", "198s", "198s"}},        // centre circle
    {K::Ground, P::Fill, {"cx-40s", "cy-239s", "W-(cx-40s)-s", "175s"}},
    {K::Ground, P::Fill, {"cx-40s", "cy+249s", "W-(cx-40s)-s", "H-(cy+249s)-s"}},
    {K::Ground, P::Fill, {"cx+218s", "cy-250s", "W-(cx+218s)-s", "500s"}},
    {K::Rect, P::Line, {"cx+54s", "cy-240s", "165s", "60s"}},         // goal area
    {K::Rect, P::Line, {"cx-41s", "cy-240s", "260s", "177s"}},        // penalty box
    {K::Line, P::Line, {"cx+111s", "cy-254s", "cx+111s", "cy-240s"}}, // goal
    {K::Line, P::Line, {"cx+111s", "cy-254s", "cx+217s", "cy-254s"}},
    {K::Line, P::Line, {"cx-204s", "cy+248s", "cx+217s", "cy+248s"}}, // halfway line
    {K::Line, P::Line, {"cx+185s", "cy-123s", "cx+195s", "cy-123s"}}, // penalty spot
    {K::Rect, P::Black, {"cx-236s", "cy-268s", "455s", "538s"}},      // frame
};

const Row kQuadUR[] = {
    {K::Line, P::Line, {"cx+202s", "cy-240s", "cx+202s", "cy+241s"}}, // touch line
    {K::Line, P::Line, {"cx-204s", "cy-240s", "cx+202s", "cy-240s"}}, // goal line
    {K::Oval, P::Line, {"cx-260s", "cy-228s", "190s", "190s"}},       // arc circle
    {K::Oval, P::Line, {"cx-261s", "cy+125s", "190s", "190s"}},       // centre circle
    {K::Ground, P::Fill, {"F", "cy-239s", "F+271s", "163s"}},
    {K::Ground, P::Fill, {"F", "cy+216s", "F+271s", "163s"}},
    {K::Ground, P::Fill, {"F", "cy-250s", "cx-220s-F", "500s"}},
    {K::Rect, P::Line, {"cx-220s", "cy-240s", "182s", "55s"}},      // goal area
    {K::Rect, P::Line, {"cx-220s", "cy-240s", "271s", "165s"}},     // penalty box
    {K::Line, P::Line, {"cx-92s", "cy-254s", "cx-92s", "cy-240s"}}, // goal
    {K::Line, P::Line, {"cx-220s", "cy-254s", "cx-92s", "cy-254s"}},
    {K::Line, P::Line, {"cx-220s", "cy+215s", "cx+202s", "cy+215s"}}, // halfway line
    {K::Line, P::Line, {"cx-170s", "cy-133s", "cx-160s", "cy-133s"}}, // penalty spot
    {K::Rect, P::Black, {"cx-220s", "cy-270s", "454s", "513s"}},      // frame
};

const Row kQuadLL[] = {
    {K::Line, P::Line, {"cx-191s", "cy-248s", "cx-191s", "cy+238s"}}, // touch line
    {K::Line, P::Line, {"cx-191s", "cy-225s", "cx+220s", "cy-225s"}}, // halfway line
    {K::Oval, P::Line, {"cx+93s", "cy-314s", "184s", "184s"}},        // centre circle
    {K::Oval, P::Line, {"cx+93s", "cy+35s", "184s", "184s"}},         // arc circle
    {K::Ground, P::Fill, {"cx-34s", "cy+70s", "W-(cx-34s)-s", "175s"}},
    {K::Ground, P::Fill, {"cx-34s", "cy-348s", "W-(cx-34s)-s", "100s"}},
    {K::Ground, P::Fill, {"cx+221s", "cy-250s", "W-(cx+221s)-s", "500s"}},
    {K::Rect, P::Line, {"cx+56s", "cy+184s", "165s", "55s"}},         // goal area
    {K::Rect, P::Line, {"cx-35s", "cy+69s", "256s", "170s"}},         // penalty box
    {K::Line, P::Line, {"cx+111s", "cy+238s", "cx+111s", "cy+252s"}}, // goal
    {K::Line, P::Line, {"cx+111s", "cy+252s", "cx+220s", "cy+252s"}},
    {K::Line, P::Line, {"cx-191s", "cy+238s", "cx+220s", "cy+238s"}}, // goal line
    {K::Line, P::Line, {"cx+180s", "cy+127s", "cx+190s", "cy+127s"}}, // penalty spot
    {K::Rect, P::Black, {"cx-222s", "cy-248s", "443s", "516s"}},      // frame
};

const Row kQuadLR[] = {
    {K::Line, P::Line, {"cx+190s", "cy-247s", "cx+190s", "cy+237s"}}, // touch line
    {K::Line, P::Line, {"cx-220s", "cy+237s", "cx+190s", "cy+237s"}}, // goal line
    {K::Oval, P::Line, {"cx-280s", "cy-320s", "190s", "190s"}},       // centre circle
    {K::Oval, P::Line, {"cx-280s", "cy+33s", "190s", "190s"}},        // arc circle
    {K::Ground, P::Fill, {"F", "cy+70s", "F+271s", "163s"}},
    {K::Ground, P::Fill, {"F", "cy-348s", "F+271s", "100s"}},
    {K::Ground, P::Fill, {"F", "cy-250s", "cx-220s-F", "500s"}},
    {K::Rect, P::Line, {"cx-220s", "cy+183s", "165s", "55s"}},        // goal area
    {K::Rect, P::Line, {"cx-220s", "cy+69s", "255s", "169s"}},        // penalty box
    {K::Line, P::Line, {"cx-110s", "cy+237s", "cx-110s", "cy+253s"}}, // goal
    {K::Line, P::Line, {"cx-220s", "cy+253s", "cx-110s", "cy+253s"}},
    {K::Line, P::Line, {"cx-220s", "cy-225s", "cx+190s", "cy-225s"}}, // halfway line
    {K::Line, P::Line, {"cx-180s", "cy+128s", "cx-190s", "cy+128s"}}, // penalty spot
    {K::Rect, P::Black, {"cx-220s", "cy-248s", "444s", "514s"}},      // frame
};

template <std::size_t N> PitchTable compile(OffsetRule offset, const Row (&rows)[N]) {
    PitchTable t;
    t.offset = offset;
    t.rows.reserve(N);
    for (const Row& r : rows)
        t.rows.push_back({r.kind,
                          r.pen,
                          {PitchExpr(r.args[0]), PitchExpr(r.args[1]), PitchExpr(r.args[2]),
                           PitchExpr(r.args[3])}});
    return t;
}

const std::vector<PitchTable>& tables() {
    static const std::vector<PitchTable> all = {
        compile(OffsetRule::None, kFull),    compile(OffsetRule::None, kHalf),
        compile(OffsetRule::None, kPenalty), compile(OffsetRule::None, kPenaltyVertical),
        compile(OffsetRule::None, kQuadUL),  compile(OffsetRule::HalfLeftOfBox, kQuadUR),
        compile(OffsetRule::None, kQuadLL),  compile(OffsetRule::TwoScale, kQuadLR),
    };
    return all;
}

} // namespace

const PitchTable* pitchTable(int type) {
    const auto& all = tables();
    if (type < 0 || type >= int(all.size())) return nullptr;
    return &all[std::size_t(type)];
}

} // namespace dy
