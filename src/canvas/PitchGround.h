#pragma once
// The ground under the pitch markings: white, plain green, or green with light bands.
// One rule decides a band's colour for the canvas ground and for every stripe repaint.
#include "platform/Color.h"

namespace dy {

class Graphics;

enum FieldScheme { kSchemeWhite = 0, kSchemeGreen = 1, kSchemeStriped = 2 };

// Height of one grass band on a surface of the given height: height / 11, truncated
// (71 on the 791-pixel canvas).
int stripeBandHeight(int surfaceHeight);

// True for the light bands: odd indices up to 9. Bands from 11 on keep the pitch green, as
// the rows below the ten whole bands of the canvas do.
bool isLightBand(int band);

// The colour of band i: the light green or the pitch green.
Color stripeBandColor(int band);

// Fills the rectangle with the band pattern of a surface whose bands are bandHeight high.
// A band height of 0 (a surface lower than 11 pixels) fills the rectangle in the pitch green.
// The pen colour is restored afterwards.
void paintStripes(Graphics& g, int x, int y, int w, int h, int bandHeight);

// Ground colour of a scheme: white for 0, the pitch green for any other value.
Color groundColor(int scheme);

// Clears the surface and lays the ground of the scheme; in the striped scheme the bands are
// bandHeight high.
void paintPitchGround(Graphics& g, int scheme, int bandHeight);

} // namespace dy
