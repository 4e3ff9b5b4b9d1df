// The paint handlers of the movement lines live in shapes/arrows/.
#include "shapes/MovementLines.h"
