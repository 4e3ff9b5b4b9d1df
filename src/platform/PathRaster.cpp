#include "platform/PathRaster.h"

#include "platform/CleanVectorState.h"
#include "platform/SourceOver.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace dy {

namespace {

using i64 = std::int64_t;
__extension__ typedef __int128 Wide; // products of two coordinates

// The engine's cells: its 26.6 device points are taken four times finer, 256 steps a pixel.
constexpr int kCellBits = 8;
constexpr i64 kOne = i64(1) << kCellBits;
// Device coordinates beyond this many pixels are left to the caller; within it every product
// below fits in 128 bits and every step in 64.
constexpr double kRasterReach = 17179869184.0; // 2^34
// Cells worked on at once: a band of rows of the device.
constexpr i64 kBandCells = i64(1) << 16;

// floor(a / b) and the remainder a - floor * b in [0, b), for b > 0; in 64 bits when a fits.
inline std::pair<i64, i64> floorDivMod(Wide a, i64 b) {
    // Small operands (nearly all) through a double: its quotient, cut towards zero, is off
    // the floor by at most one.
    constexpr i64 kExact = i64(1) << 50;
    if (a > -kExact && a < kExact && b < kExact) {
        i64 q = i64(double(a) / double(b));
        i64 r = i64(a) - q * b;
        const i64 low = r < 0, high = r >= b;
        q += high - low;
        r += (b & -low) - (b & -high);
        return {q, r};
    }
    constexpr i64 kFits = i64(1) << 62;
    if (a > -kFits && a < kFits) {
        i64 q = i64(a) / b, r = i64(a) % b;
        if (r < 0) --q, r += b;
        return {q, r};
    }
    Wide q = a / b, r = a % b;
    if (r < 0) --q, r += b;
    return {i64(q), i64(r)};
}

// The same with 1 / b known, for small operands: a product in place of a quotient.
inline std::pair<i64, i64> floorDivMod(Wide a, i64 b, double inverse) {
    constexpr i64 kExact = i64(1) << 50;
    if (inverse == 0 || !(a > -kExact && a < kExact && b < kExact)) return floorDivMod(a, b);
    i64 q = i64(double(a) * inverse);
    i64 r = i64(a) - q * b;
    const i64 low = r < 0, high = r >= b;
    q += high - low;
    r += (b & -low) - (b & -high);
    return {q, r};
}

// 2^32 / b rounded up, for 0 < |b| < 2^15 (0 beyond).
inline std::uint64_t scaleOf(i64 b) {
    if (b < 0) b = -b;
    return b > 0 && b < (i64(1) << 15)
               ? ((std::uint64_t(1) << 32) + std::uint64_t(b) - 1) / std::uint64_t(b)
               : 0;
}

// q = floor(p / b) and p - q * b for p = +-a * 256, 0 <= a <= 256, 0 < b < 2^15 and
// scale = scaleOf(b). Below 2^17 a product with 2^32 / b, rounded up, is off the quotient by
// less than 2^-15 < 1 / b and so takes its floor exactly.
inline i64 floorOf(i64 a, bool positive, i64 b, std::uint64_t scale, i64& mod) {
    const std::uint64_t u = std::uint64_t(a) << kCellBits;
    const i64 q =
        positive ? i64((u * scale) >> 32) : -i64(((u + std::uint64_t(b) - 1) * scale) >> 32);
    mod = (positive ? i64(u) : -i64(u)) - q * b;
    return q;
}

struct Edge {
    i64 x1, y1, x2, y2; // in cells
};

// The coverage of a pixel from its accumulated area (cover x 512 less the cell's own area),
// as the engine reduces it to 0 .. 255 under the fill rule.
inline int coverageOf(i64 area, bool evenOdd) {
    int c = int(area >> (2 * kCellBits + 1 - 8));
    if (c < 0) c = -c;
    if (evenOdd) {
        c &= 511;
        if (c > 256)
            c = 512 - c;
        else if (c == 256)
            c = 255;
    } else if (c >= 256) {
        c = 255;
    }
    return c;
}

// The premultiplied colour the engine blends for a solid brush of `colour` (with its way of
// rounding a colour's alpha): what filling one pixel of a clear image with it leaves there.
quint32 engineColour(const QColor& colour) {
    struct Known {
        QRgba64 colour;
        quint32 premultiplied;
    };
    thread_local std::vector<Known> known;
    const QRgba64 key = colour.rgba64();
    for (const Known& k : known)
        if (k.colour == key) return k.premultiplied;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(0);
    {
        QPainter q(&pixel);
        q.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath square;
        square.moveTo(-1, -1);
        square.lineTo(2, -1);
        square.lineTo(2, 2);
        square.lineTo(-1, 2);
        square.closeSubpath();
        q.fillPath(square, colour);
    }
    const quint32 premultiplied = reinterpret_cast<const quint32*>(pixel.constBits())[0];
    if (known.size() >= 64) known.clear();
    known.push_back({key, premultiplied});
    return premultiplied;
}

// Blends `n` pixels of one coverage with source-over, as the engine's solid span functions do.
void blendSpan(quint32* to, int n, quint32 colour, int coverage) {
    if (coverage <= 0 || n <= 0) return;
    const quint32 s = coverage == 255 ? colour : sourceover::byteMul(colour, quint32(coverage));
    if (s == 0) return;
    if ((s >> 24) == 255) {
        std::fill(to, to + n, s);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i s4 = _mm_set1_epi32(int(s));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), sourceover::over4(s4, d));
    }
#endif
    for (; i < n; ++i)
        to[i] = sourceover::over(s, to[i]);
}

// The cells of the device rows [top, top + rows) and columns [0, width): every edge adds the
// cover and area the engine's line walk gives each cell it passes, cells left of the device
// adding their cover to the row's first one (as the engine folds them), cells right of it
// dropped (as the engine drops them).
class Band {
public:
    // A dense band (many edges for its size) reads every cell of its rows; another reads
    // only those its rows mark.
    void reset(int top, int rows, int width, bool dense) {
        dense_ = dense;
        top_ = top;
        rows_ = rows;
        width_ = width;
        const std::size_t cells = std::size_t(rows) * std::size_t(width);
        if (cells_.size() < cells) cells_.assign(cells, Cell{});
        words_ = (width + 63) / 64;
        touched_.assign(std::size_t(rows) * std::size_t(words_), 0);
        left_.assign(std::size_t(rows) + 1, 0);
        leftRuns_.assign(std::size_t(rows) + 1, 0);
    }

    // The engine's walk of a line from (x1, y1) to (x2, y2) across rows: the x where it meets
    // each row border, floor(x1 + (distance from y1) * dx / |dy|), then each row's chord.
    void addEdge(const Edge& e) {
        const i64 ey1 = e.y1 >> kCellBits, ey2 = e.y2 >> kCellBits;
        const i64 fy1 = e.y1 & (kOne - 1), fy2 = e.y2 & (kOne - 1);
        const i64 last = top_ + rows_ - 1;
        if ((ey1 > last && ey2 > last) || (ey1 < top_ && ey2 < top_)) return;
        const i64 dx = e.x2 - e.x1, dy = e.y2 - e.y1;
        const bool down = dy > 0;
        const i64 first = down ? kOne : 0, step = down ? 1 : -1;
        const i64 n = down ? ey2 - ey1 : ey1 - ey2;
        const i64 ady = down ? dy : -dy;
        const i64 lead = down ? kOne - fy1 : fy1; // from y1 to the first row border
        // Rows j = 0 .. n of the walk are rows ey1 + j * step; those of the band:
        i64 jlo = 0, jhi = n;
        if (down) {
            jlo = std::max<i64>(0, top_ - ey1);
            jhi = std::min<i64>(n, last - ey1);
        } else {
            jlo = std::max<i64>(0, ey1 - last);
            jhi = std::min<i64>(n, ey1 - top_);
        }
        if (jlo > jhi) return;
        // An edge wholly left of the device gives each row only its cover.
        if (std::max(e.x1, e.x2) < 0) {
            addLeftCover(ey1, fy1, fy2, down, jlo, jhi, n);
            return;
        }
        // And one wholly right of it nothing.
        if ((std::min(e.x1, e.x2) >> kCellBits) >= width_) return;

        // The x at row border j (1 .. n) and its remainder, straight or stepped from j - 1.
        i64 lift = 0, rem = 0;
        if (n > 0) std::tie(lift, rem) = floorDivMod(Wide(kOne) * dx, ady);
        const auto borderAt = [&](i64 j) {
            auto [q, r] = floorDivMod(Wide(lead + (j - 1) * kOne) * dx, ady);
            return std::pair<i64, i64>(e.x1 + q, r);
        };
        i64 xIn = e.x1, modIn = 0;
        if (jlo > 0) std::tie(xIn, modIn) = borderAt(jlo);
        const auto rowOf = [&](i64 j) { return int(ey1 + j * step - top_); };
        i64 j = jlo;
        if (j == 0) { // the first row, from y1
            i64 xOut = e.x2, modOut = 0;
            if (n > 0) std::tie(xOut, modOut) = borderAt(1);
            addChord(rowOf(0), xIn, fy1, xOut, n > 0 ? first : fy2);
            xIn = xOut;
            modIn = modOut;
            ++j;
        }
        // The whole rows between, border to border: mostly a cell each. A chord there spans
        // lift or lift + 1 cells across, whose inverses are worked out once.
        const i64 whole = first - (kOne - first), enter = kOne - first;
        const auto inverseOf = [](i64 d) { return d != 0 ? 1.0 / double(d < 0 ? -d : d) : 0.0; };
        const double inverses[2] = {inverseOf(lift), inverseOf(lift + 1)};
        const i64 end = std::min(jhi, n - 1);
        // Such a chord under 128 pixels long, on the device, is walked here: its first
        // column border by a product, the step from one border to the next worked out once.
        const std::uint64_t scales[2] = {scaleOf(lift), scaleOf(lift + 1)};
        const bool right = dx > 0;
        const i64 xStep = right ? 1 : -1;
        i64 colLift[2] = {0, 0}, colRem[2] = {0, 0};
        for (int c = 0; c < 2; ++c)
            if (scales[c])
                std::tie(colLift[c], colRem[c]) = floorDivMod(kOne * whole, std::abs(lift + c));
        const bool dense = dense_;
        const i64 w = width_;
        // The row's cells from its first one, stepped a row at a time.
        Cell* const cells = cells_.data();
        int r = rowOf(j);
        i64 line = i64(r) * w;
        const i64 lineStep = step * w;
        const auto add = [&](i64 x, i64 area, i64 cover) {
            cells[line + x].cover += cover;
            cells[line + x].area += area;
            if (!dense) mark(r, x);
        };
        for (; j <= end; ++j, r += int(step), line += lineStep) {
            i64 modOut = modIn + rem;
            const i64 carry = modOut >= ady;
            modOut -= ady & -carry;
            const i64 xOut = xIn + lift + carry;
            const i64 ex = xIn >> kCellBits, exOut = xOut >> kCellBits;
            const i64 fx1 = xIn & (kOne - 1), fx2 = xOut & (kOne - 1);
            if (ex == exOut) {
                if (ex < 0)
                    left_[std::size_t(r)] += whole;
                else if (ex < w)
                    add(ex, (fx1 + fx2) * whole, whole);
            } else if (std::min(ex, exOut) >= 0 && std::max(ex, exOut) < w && scales[carry]) {
                // Across column borders, every cell on the device: the column walk in place.
                const i64 adx = right ? xOut - xIn : xIn - xOut;
                i64 mod = 0;
                const i64 at = floorOf(right ? kOne - fx1 : fx1, down, adx, scales[carry], mod);
                add(ex, (fx1 + (right ? kOne : 0)) * at, at);
                i64 y = at, x = ex;
                const i64 span = right ? exOut - ex : ex - exOut;
                for (i64 k = 1; k < span; ++k) {
                    x += xStep;
                    mod += colRem[carry];
                    const i64 c = mod >= adx;
                    mod -= adx & -c;
                    const i64 d = colLift[carry] + c;
                    add(x, kOne * d, d);
                    y += d;
                }
                add(exOut, ((right ? 0 : kOne) + fx2) * (whole - y), whole - y);
            } else {
                addChord(r, xIn, enter, xOut, first, inverses[carry]);
            }
            xIn = xOut;
            modIn = modOut;
        }
        if (j == n && j <= jhi && n > 0) // the last row, to y2
            addChord(rowOf(n), xIn, enter, e.x2, fy2);
    }

    // Blends the band's rows into the image rows, then clears its cells.
    // `origin` is the image pixel of the band's column 0 in row 0; `clip`, when not empty,
    // the image rectangles outside which nothing is painted.
    void sweep(uchar* bits, qsizetype stride, QPoint origin, const std::vector<QRect>& clip,
               quint32 colour, bool evenOdd) {
        i64 runs = 0;
        std::vector<std::pair<int, int>>& open = open_;
        for (int r = 0; r < rows_; ++r) {
            runs += leftRuns_[std::size_t(r)];
            i64 cover = left_[std::size_t(r)] + runs;
            const int y = origin.y() + top_ + r;
            quint32* row = reinterpret_cast<quint32*>(bits + y * stride) + origin.x();
            const std::size_t base = std::size_t(r) * std::size_t(width_);
            open.clear();
            for (const QRect& c : clip)
                if (c.top() <= y && y <= c.bottom())
                    open.emplace_back(c.left() - origin.x(), c.right() + 1 - origin.x());
            const auto blend = [&](int x, int n, int coverage) {
                if (clip.empty()) return blendSpan(row + x, n, colour, coverage);
                for (const auto& [a, b] : open) {
                    const int from = std::max(a, x), to = std::min(b, x + n);
                    if (from < to) blendSpan(row + from, to - from, colour, coverage);
                }
            };
            int x = 0;
            // The pixels up to a cell take the cover before it; the cell's own pixel its area.
            const auto take = [&](int cx) {
                if (cx > x && cover != 0) blend(x, cx - x, coverageOf(cover * 2 * kOne, evenOdd));
                Cell& cell = cells_[base + std::size_t(cx)];
                cover += cell.cover;
                const i64 area = cover * 2 * kOne - cell.area;
                if (area != 0) blend(cx, 1, coverageOf(area, evenOdd));
                cell = Cell{};
                x = cx + 1;
            };
            if (dense_) {
                for (int cx = 0; cx < width_; ++cx)
                    if (cells_[base + std::size_t(cx)].taken()) take(cx);
            } else {
                std::uint64_t* words = touched_.data() + std::size_t(r) * std::size_t(words_);
                for (int k = 0; k < words_; ++k) {
                    for (std::uint64_t set = words[k]; set; set &= set - 1)
                        take(k * 64 + __builtin_ctzll(set));
                    words[k] = 0;
                }
            }
            if (x < width_ && cover != 0)
                blend(x, width_ - x, coverageOf(cover * 2 * kOne, evenOdd));
        }
    }

private:
    inline __attribute__((always_inline)) void mark(int r, i64 x) {
        touched_[std::size_t(r) * std::size_t(words_) + std::size_t(x >> 6)] |= std::uint64_t(1)
                                                                                << (x & 63);
    }

    inline __attribute__((always_inline)) void addCell(int r, i64 x, i64 area, i64 cover) {
        const std::size_t i = std::size_t(r) * std::size_t(width_) + std::size_t(x);
        cells_[i].cover += int(cover);
        cells_[i].area += area;
        if (!dense_) mark(r, x);
    }

    // The engine's walk of a chord within band row r, from (xa, ya) to (xb, yb), ya and yb
    // within the row (0 .. 256): the y where it meets each column border, floor(ya + (distance
    // from xa) * dy / |dx|), each cell taking its cover and its area (the cover times the sum
    // of the x at which the chord enters and leaves it).
    // `inverse` is 1 / |xb - xa| when the caller knows it (0 when not).
    __attribute__((noinline)) void addChord(int r, i64 xa, i64 ya, i64 xb, i64 yb,
                                            double inverse = 0) {
        if (ya == yb) return;
        const i64 ex1 = xa >> kCellBits, ex2 = xb >> kCellBits;
        const i64 fx1 = xa & (kOne - 1), fx2 = xb & (kOne - 1);
        const i64 dyc = yb - ya;
        const i64 w = width_;
        if (ex1 == ex2) {
            if (ex1 < 0)
                left_[std::size_t(r)] += dyc;
            else if (ex1 < w)
                addCell(r, ex1, (fx1 + fx2) * dyc, dyc);
            return;
        }
        const bool right = xb > xa;
        const i64 first = right ? kOne : 0, step = right ? 1 : -1;
        const i64 adx = right ? xb - xa : xa - xb;
        const i64 n = right ? ex2 - ex1 : ex1 - ex2;
        const i64 p = right ? (kOne - fx1) * dyc : fx1 * dyc; // to the first column border
        // Cells k = 0 .. n are columns ex1 + k * step; those on the device:
        i64 klo = 0, khi = n;
        if (right) {
            klo = std::max<i64>(0, -ex1);
            khi = std::min<i64>(n, w - 1 - ex1);
        } else {
            klo = std::max<i64>(0, ex1 - (w - 1));
            khi = std::min<i64>(n, ex1);
        }
        if (klo > khi) {
            if (std::max(ex1, ex2) < 0) left_[std::size_t(r)] += dyc;
            return;
        }
        i64 lift = 0, rem = 0; // the step from one column border to the next
        if (n >= 2) std::tie(lift, rem) = floorDivMod(Wide(kOne) * dyc, adx, inverse);
        const auto borderAt = [&](i64 k) {
            auto [q, m] = floorDivMod(Wide(p) + Wide(k - 1) * kOne * dyc, adx, inverse);
            return std::pair<i64, i64>(ya + q, m);
        };
        i64 k = klo, yIn = ya, mod = 0;
        if (k > 0) std::tie(yIn, mod) = borderAt(k);
        if (right && k > 0) left_[std::size_t(r)] += yIn - ya; // the cells left of column 0
        if (k == 0) {                                          // the first cell, entered at xa
            const auto [yOut, m] = borderAt(1);
            addCell(r, ex1, (fx1 + first) * (yOut - yIn), yOut - yIn);
            yIn = yOut;
            mod = m;
            k = 1;
        }
        // The cells between, border to border.
        for (const i64 end = std::min(khi, n - 1); k <= end; ++k) {
            mod += rem;
            const i64 carry = mod >= adx;
            mod -= adx & -carry;
            const i64 yOut = yIn + lift + carry;
            addCell(r, ex1 + k * step, kOne * (yOut - yIn), yOut - yIn);
            yIn = yOut;
        }
        if (k == n && k <= khi) { // the last cell, left at xb
            addCell(r, ex2, (kOne - first + fx2) * (yb - yIn), yb - yIn);
            yIn = yb;
        }
        if (!right && khi < n) left_[std::size_t(r)] += yb - yIn; // the cells left of column 0
    }

    // An edge left of the device: each band row it crosses takes the part of its height there.
    void addLeftCover(i64 ey1, i64 fy1, i64 fy2, bool down, i64 jlo, i64 jhi, i64 n) {
        const i64 step = down ? 1 : -1;
        const auto coverOf = [&](i64 j) {
            const i64 yIn = j == 0 ? fy1 : (down ? 0 : kOne),
                      yOut = j == n ? fy2 : (down ? kOne : 0);
            return yOut - yIn;
        };
        // The first and last rows may be partial; the rows between are whole, +-256 each.
        const auto addRow = [&](i64 j) { left_[std::size_t(ey1 + j * step - top_)] += coverOf(j); };
        addRow(jlo);
        if (jhi == jlo) return;
        addRow(jhi);
        if (jhi - jlo < 2) return;
        const i64 a = ey1 + (jlo + 1) * step - top_, b = ey1 + (jhi - 1) * step - top_;
        const i64 lo = std::min(a, b), hi = std::max(a, b);
        const i64 whole = down ? kOne : -kOne;
        leftRuns_[std::size_t(lo)] += whole;
        leftRuns_[std::size_t(hi) + 1] -= whole;
    }

    int top_ = 0, rows_ = 0, width_ = 0;
    struct Cell {
        i64 area = 0;
        i64 cover = 0;
        // A cell whose contributions cancel is as none.
        bool taken() const { return (area | cover) != 0; }
    };
    std::vector<Cell> cells_;
    bool dense_ = false;
    int words_ = 0;
    std::vector<std::uint64_t> touched_;    // per row: a bit for each cell taken
    std::vector<i64> left_;                 // per row: the cover of the cells left of the device
    std::vector<i64> leftRuns_;             // per row: changes of the whole-row cover of left edges
    std::vector<std::pair<int, int>> open_; // the clip's columns on a row
};

// The image the painter paints on, and the rectangles of its clip on the image (none when
// it has none); false when it is no plain raster painter on an image of 32-bit pixels or its
// clip is more than a region.
bool plainRasterImage(QPainter& p, QImage*& image, std::vector<QRect>& clip) {
    QPaintDevice* device = p.device();
    const QPaintEngine* engine = p.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster ||
        device->devType() != QInternal::Image)
        return false;
    if (!engine->systemClip().isEmpty() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !p.testRenderHint(QPainter::Antialiasing))
        return false;
    auto* img = static_cast<QImage*>(device);
    if (img->format() != QImage::Format_RGB32 &&
        img->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // A write into an image shared with a copy would detach it from under the painter.
    if (!img->isDetached() || img->devicePixelRatio() != 1.0) return false;
    clip.clear();
    if (p.hasClipping()) {
        // Read on the device; a clip of whole pixels is the region it names.
        p.save();
        p.resetTransform();
        const QRegion region = p.clipRegion();
        const QPainterPath path = p.clipPath();
        p.restore();
        // Whole pixels: every edge of the clip's outline runs along pixel borders.
        QPointF last;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isCurveTo() || e.x != std::round(e.x) || e.y != std::round(e.y) ||
                (e.isLineTo() && e.x != last.x() && e.y != last.y()))
                return false;
            last = QPointF(e.x, e.y);
        }
        clip.assign(region.begin(), region.end());
        if (clip.empty()) clip.push_back(QRect()); // clips everything away
    }
    image = img;
    return true;
}

} // namespace

bool fillStraightPath(QPainter& p, const QPainterPath& path, const QColor& colour) {
    QImage* image = nullptr;
    thread_local std::vector<QRect> clip;
    if (!plainRasterImage(p, image, clip)) return false;
    const QTransform m = p.combinedTransform();
    if (m.type() > QTransform::TxTranslate || m != p.worldTransform()) return false;
    const double tx = m.dx(), ty = m.dy();

    // The rings as the engine takes them: each subpath closed back to its start, its device
    // points rounded to 1/64 pixel, then taken in cells.
    thread_local std::vector<Edge> edges; // kept: a big path's would be mapped anew each time
    edges.clear();
    const int count = path.elementCount();
    for (int i = 0; i < count;) {
        if (path.elementAt(i).isCurveTo()) return false;
        int end = i + 1;
        while (end < count && !path.elementAt(end).isMoveTo()) {
            if (path.elementAt(end).isCurveTo()) return false;
            ++end;
        }
        i64 sx = 0, sy = 0, px = 0, py = 0;
        for (int k = i; k < end; ++k) {
            const QPainterPath::Element e = path.elementAt(k);
            const double dx = (e.x + tx) * 64, dy = (e.y + ty) * 64;
            if (!(std::abs(dx) < kRasterReach * 64 && std::abs(dy) < kRasterReach * 64)) return false;
            const i64 x = qRound64(dx) * (kOne / 64), y = qRound64(dy) * (kOne / 64);
            if (k == i)
                sx = x, sy = y;
            else if (x != px || y != py)
                edges.push_back({px, py, x, y});
            px = x, py = y;
        }
        if (px != sx || py != sy) edges.push_back({px, py, sx, sy});
        i = end;
    }
    const QRgb c = engineColour(colour);
    // The window of the image worked on: the clip's bounds. Cells left of it fold into each
    // row's cover and those right of it are dropped, as at the image's sides; moving every
    // edge by whole pixels moves the engine's cells with them.
    QRect window(0, 0, image->width(), image->height());
    if (!clip.empty()) {
        QRect bounds;
        for (const QRect& r : clip)
            bounds |= r;
        window &= bounds;
    }
    if (edges.empty() || c == 0 || window.isEmpty()) return true;
    const int w = window.width(), h = window.height();
    const i64 shiftX = i64(window.x()) * kOne, shiftY = i64(window.y()) * kOne;
    if (shiftX || shiftY)
        for (Edge& e : edges)
            e.x1 -= shiftX, e.x2 -= shiftX, e.y1 -= shiftY, e.y2 -= shiftY;
    // A clip of the window alone needs no test per span.
    if (clip.size() == 1 && clip.front().contains(window)) clip.clear();

    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    thread_local Band band;
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const int bandRows = int(std::clamp<i64>(kBandCells / w, 1, h));
    const bool dense = i64(edges.size()) * 64 > i64(w) * h;
    cleanVectorState();
    for (int top = 0; top < h; top += bandRows) {
        const int rows = std::min(bandRows, h - top);
        band.reset(top, rows, w, dense);
        for (const Edge& e : edges)
            band.addEdge(e);
        band.sweep(bits, stride, window.topLeft(), clip, c, evenOdd);
    }
    return true;
}

} // namespace dy
