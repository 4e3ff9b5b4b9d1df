// The "Field Position" readout for every background.
#include "MouseFixture.h"

using namespace dy;
using namespace dy::test;

namespace field_coords_test {
using FieldCoords = MouseFixture;
} // namespace field_coords_test

using namespace field_coords_test;

// Each row sets fieldtype, passes a mouse point to fieldcoords and reads the host's vertical and
// horizontal strings. A point off that background's pitch, the one type 8 point and a negative x
// all give two empty strings.
TEST_F(FieldCoords, Readouts) {
    struct Row {
        int type, x, y;
        const char* vertical;
        const char* horizontal;
    } rows[] = {
        {0, 308, 395, "55", "0"}, {0, 86, 112, "0", "43"},  {0, 525, 395, "", ""},
        {0, 308, 111, "", ""},    {1, 300, 125, "0", "2"},  {1, 300, 409, "55", "2"},
        {1, 300, 410, "", ""},    {1, 300, 267, "28", "2"}, {3, 109, 300, "", ""},
        {3, 110, 300, "11", "0"}, {6, 300, 636, "0", "20"}, {7, 300, 151, "52", "19"},
        {7, 300, 637, "", ""},    {8, 300, 300, "", ""},    {0, -5, 400, "", ""},
    };
    // Neighbouring rows mark edges. On type 1, y 409 still reads 55 while y 410 reads nothing; on
    // type 3, x 109 is off the pitch while x 110 reads 11.
    for (const Row& r : rows) {
        canvas().fieldtype = r.type;
        canvas().fieldcoords(r.x, r.y);
        EXPECT_EQ(host().vertical, r.vertical) << r.type << " " << r.x << "," << r.y;
        EXPECT_EQ(host().horizontal, r.horizontal) << r.type << " " << r.x << "," << r.y;
    }
}
