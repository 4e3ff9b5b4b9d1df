/*
 * Compiles a pitch argument such as "cx-207s" once into a postfix program of push and add/subtract
 * steps, then evaluates that program for any set of variables. The parser walks the text left to
 * right and emits each term's push, and each operator only after both its operands, so the stored
 * steps already carry the parentheses and the left-to-right order. Construction also tracks how
 * many values the program would hold at once and rejects anything deeper than the fixed evaluation
 * stack, so value needs no bounds checks.
 */
#include "canvas/PitchExpr.h"

#include "platform/Numbers.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace dy {

namespace {

using Op = PitchExpr::Op;

// Recursive descent over: expr := term (('+'|'-') term)*;
// term := number ['s'] | 's' | 'cx' | 'cy' | 'W' | 'H' | 'F' | '(' expr ')'.
class Parser {
public:
    explicit Parser(std::string_view t) : text_(t) {}

    // Each operator is emitted after its right term, which makes the operators left-associative:
    // "a-b-c" becomes a b Sub c Sub. A ')' ends this level without being consumed; the caller that
    // opened the '(' takes it.
    template <typename Out> void expr(Out&& out) {
        term(out);
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] == ')') return;
            const char c = text_[pos_];
            if (c != '+' && c != '-') fail("operator expected");
            ++pos_;
            term(out);
            out(c == '+' ? Op::Add : Op::Sub);
        }
    }

    bool atEnd() {
        skipBlanks();
        return pos_ >= text_.size();
    }

    [[noreturn]] void fail(const char* why) const {
        throw std::invalid_argument(std::string("pitch expression \"") + std::string(text_) +
                                    "\": " + why);
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }

    bool take(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    template <typename Out> void term(Out&& out) {
        skipBlanks();
        if (pos_ >= text_.size()) fail("term expected");
        const char c = text_[pos_];
        // A number may carry a trailing s, which multiplies it by the scale: "283s" emits PushS
        // with 283, while a bare s emits PushS with 1.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            double k = 0;
            const char* begin = text_.data() + pos_;
            const auto [end, ec] = std::from_chars(begin, text_.data() + text_.size(), k);
            if (ec != std::errc()) fail("bad number");
            pos_ += std::size_t(end - begin);
            out(take("s") ? Op::PushS : Op::Push, k); // k, or k times the scale
        } else if (take("(")) {
            expr(out);
            skipBlanks();
            if (!take(")")) fail("')' expected");
        } else if (take("cx")) {
            out(Op::PushCx);
        } else if (take("cy")) {
            out(Op::PushCy);
        } else if (take("s")) {
            out(Op::PushS, 1.0);
        } else if (take("W")) {
            out(Op::PushW);
        } else if (take("H")) {
            out(Op::PushH);
        } else if (take("F")) {
            out(Op::PushF);
        } else {
            // There is no unary minus: a term that starts with '-' ends up here.
            fail("unknown term");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

PitchExpr::PitchExpr(std::string_view text) {
    Parser p(text);
    int depth = 0;
    // k defaults to 0 so that variable pushes can be emitted without a constant. Each push raises
    // depth by one and each Add or Sub lowers it by one, so depth is the stack height after that
    // step. For example, "(cy-283s)+10s" gives PushCy, PushS 283, Sub, PushS 10, Add and peaks at
    // 2.
    p.expr([&](Op op, double k = 0.0) {
        code_.push_back({op, k});
        depth += (op == Op::Add || op == Op::Sub) ? -1 : 1;
        if (depth > kMaxDepth) p.fail("too deeply nested");
    });
    // Stopping before the end of the text means that expr returned at a ')' with no matching '('.
    if (!p.atEnd()) p.fail("unbalanced ')'");
}

double PitchExpr::value(const PitchVars& v) const {
    double stack[kMaxDepth];
    int top = 0;
    for (const Step& st : code_) {
        switch (st.op) {
        case Op::Push:
            stack[top++] = st.k;
            break;
        case Op::PushS:
            stack[top++] = st.k * v.s;
            break;
        case Op::PushCx:
            stack[top++] = v.cx;
            break;
        case Op::PushCy:
            stack[top++] = v.cy;
            break;
        case Op::PushW:
            stack[top++] = v.W;
            break;
        case Op::PushH:
            stack[top++] = v.H;
            break;
        case Op::PushF:
            stack[top++] = v.F;
            break;
        case Op::Add:
            --top;
            stack[top - 1] = stack[top - 1] + stack[top];
            break;
        case Op::Sub:
            --top;
            stack[top - 1] = stack[top - 1] - stack[top];
            break;
        }
    }
    // With cy 396 and s 1, the example program leaves 396-283 = 113 and then 123 as its single
    // value.
    return top == 1 ? stack[0] : 0.0;
}

int PitchExpr::arg(const PitchVars& v) const {
    return toInt32(value(v));
}

} // namespace dy
