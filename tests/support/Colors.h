#pragma once
// Colours the painting tests share, one definition each.
#include "platform/Graphics.h"

namespace dy::test {

inline const Color kWhite(0xFFFFFF);
inline const Color kBlack(0x000000);
inline const Color kPitchGreen(0x12BD57); // the default grass
inline const Color kPitchLight(0x0FC65D); // its lighter stripes

} // namespace dy::test
