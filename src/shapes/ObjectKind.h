#pragma once
// ObjectKind: the code that names a drawing object's class in the factory, the document
// and the undo snapshots, with the table that says what each code is.
#include <cstdint>

namespace dy {

namespace ObjectKind {
inline constexpr std::int32_t circle = 0;        // circleClass
inline constexpr std::int32_t rect = 1;          // rectClass
inline constexpr std::int32_t straightArrow = 2; // straightarrowClass
inline constexpr std::int32_t polygon = 3;       // polygonClass
inline constexpr std::int32_t defender = 4;      // defendClass
inline constexpr std::int32_t text = 5;          // textClass
inline constexpr std::int32_t dotArrow = 6;      // DOTarrowclass
inline constexpr std::int32_t attacker = 7;      // Attackclass
inline constexpr std::int32_t ball = 8;          // ballclass
inline constexpr std::int32_t line = 9;          // lineclass
inline constexpr std::int32_t circleArrow = 10;  // CIRCLEarrowclass
inline constexpr std::int32_t footprint = 11;    // footprintclass
inline constexpr std::int32_t goalie = 12;       // Goalieclass
inline constexpr std::int32_t cone = 13;         // Coneclass
inline constexpr std::int32_t flag = 14;         // Flagclass
inline constexpr std::int32_t rectArrow = 15;    // rectarrowclass
inline constexpr std::int32_t curvedArrow = 16;  // curvedarrowclass
inline constexpr std::int32_t marker = 17;       // Markerclass
inline constexpr std::int32_t curvedLine = 18;   // CurvedLineClass
inline constexpr std::int32_t neutral = 19;      // neutralClass
inline constexpr std::int32_t shot = 20;         // shotClass
inline constexpr std::int32_t dribble = 21;      // dribbleClass
inline constexpr std::int32_t pressureLine = 22; // PressureLineClass

inline constexpr std::int32_t first = 0;
inline constexpr std::int32_t last = 22;
// The code a document stores for an object of no kind above (a plain shapeClass).
inline constexpr std::int32_t unknownStored = 255;
} // namespace ObjectKind

// Blocks of per-kind defaults that the object factory applies, as bit flags.
enum KindDefaults : unsigned {
    kDefaultsNone = 0,
    kDefaultsPath = 1u << 0,       // parametric curve with control points at the thirds
    kDefaultsBox = 1u << 1,        // colours from the wells, 80/20 opacity, rotation centre
    kDefaultsFigure = 1u << 2,     // pictureobject
    kDefaultsWindowFill = 1u << 3, // fill colour from the main window
};

// Which of an object's style values its painting uses, as bit flags.
enum KindPaints : unsigned {
    kPaintsBorderOpacity = 1u << 0, // borderop
    kPaintsFillOpacity = 1u << 1,   // fillop
    kPaintsBorder = 1u << 2,        // borderclr, as an outline or stroke
};

struct KindInfo {
    std::int32_t code;
    const char* className;
    unsigned defaults;   // KindDefaults
    bool wholeBoxTarget; // hit anywhere in its box (figures and text boxes)
    unsigned paints;     // KindPaints
};

// The row for a code 0..22, or null for any other code.
const KindInfo* kindInfo(std::int32_t code) noexcept;

bool isKnownKind(std::int32_t code) noexcept;
bool isPathKind(std::int32_t code) noexcept;
bool isWholeBoxKind(std::int32_t code) noexcept;
// Whether objects of the kind paint with their border / fill opacity (false for other codes).
bool paintsBorderOpacity(std::int32_t code) noexcept;
bool paintsFillOpacity(std::int32_t code) noexcept;
// Whether objects of the kind draw an outline or stroke in their border colour (false for
// other codes). Figures write their labels in it, which is no border.
bool paintsBorder(std::int32_t code) noexcept;

} // namespace dy
