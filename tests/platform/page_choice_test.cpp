// The pages chosen in the print dialog, as CUPS options, against the drawing's one page.
#include "platform/ui/PagePrinting.h"

#include <gtest/gtest.h>

using namespace dy;

// Cases where the drawing's one page is printed: an empty range means all pages, and an open start
// ("-3") or a list containing 1 also counts. "even" excludes page 1 whatever the range says. Text
// that does not parse as a range ("x", "1-2-3") is expected to take the page.
TEST(PageChoiceTest, OnlyAChoiceWithPageOneTakesTheDrawing) {
    const struct {
        const char* ranges;
        const char* set;
        bool first;
    } cases[] = {
        {"", "", true},       {"1", "", true},       {"1-1", "", true},   {"2", "", false},
        {"2-2", "", false},   {"2-5,7", "", false},  {"3,1", "", true},   {"-3", "", true},
        {"2-", "", false},    {" 1 - 2 ", "", true}, {"", "odd", true},   {"", "even", false},
        {"1", "even", false}, {"x", "", true},       {"1-2-3", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ranges) + " / " + c.set);
        EXPECT_EQ(choiceHasFirstPage(QString::fromLatin1(c.ranges), QString::fromLatin1(c.set)),
                  c.first);
    }
}
