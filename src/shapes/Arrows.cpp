// The paint handlers of the arrows and curved lines live in shapes/arrows/.
#include "shapes/Arrows.h"
