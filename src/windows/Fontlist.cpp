#include "windows/Fontlist.h"

namespace dy {

void closeFontlists() {}

} // namespace dy
