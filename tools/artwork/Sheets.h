#pragma once
// Contact sheets: every group of pictures from a Resources folder laid out on white, green
// and striped ground, at their own size and enlarged, as PNG files for review.
#include <QString>

namespace art {

bool writeSheets(const QString& resources, const QString& folder);

} // namespace art
