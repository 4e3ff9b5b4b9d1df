#pragma once
// The marker's 16 x 16 badge: a disc (the "markermask" picture) in the fill colour with the
// number in bold 10-pixel Arial, measured in that font. The marker figure and the marker
// panel draw the same badge.
#include "platform/Color.h"
#include "platform/Picture.h"

#include <QString>

namespace dy {

// Nil when the mask picture cannot be loaded.
PicturePtr markerBadge(Color fill, Color number, const QString& text);

} // namespace dy
