#pragma once
// Arithmetic of the pitch tables. A marking argument is written as in the design, for
// example "cx-207s", "(cy-283s)+10s" or "W-(cx-40s)-s": constants times the scale s, the
// centre (cx, cy), the surface size W and H and the offset F, added and subtracted left to
// right in double precision with the grouping the parentheses show. Only the finished value
// becomes an integer.
#include <string_view>
#include <vector>

namespace dy {

struct PitchVars {
    double s = 1;
    double cx = 0;
    double cy = 0;
    double W = 0;
    double H = 0;
    double F = 0;
};

class PitchExpr {
public:
    // Compiles the text; throws std::invalid_argument on a malformed expression.
    explicit PitchExpr(std::string_view text);

    double value(const PitchVars& v) const;
    // The finished argument, converted with toInt32.
    int arg(const PitchVars& v) const;

    // Compiled form: a stack program.
    enum class Op { Push, PushS, PushCx, PushCy, PushW, PushH, PushF, Add, Sub };
    struct Step {
        Op op;
        double k = 0;
    };
    static constexpr int kMaxDepth = 16;

private:
    std::vector<Step> code_;
};

} // namespace dy
