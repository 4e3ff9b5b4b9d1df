#include "platform/ShapeStamps.h"

#include "platform/CleanVectorState.h"
#include "platform/Object2D.h"
#include "platform/SourceOver.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace dy {

namespace {

constexpr double kMaxRadius = 24;                   // device pixels; bigger shapes fill in place
constexpr std::size_t kMaxBytes = 16 * 1024 * 1024; // stamps kept before the cache starts over
constexpr std::size_t kMaxLooks = 20000;            // looks remembered before it starts over
constexpr std::size_t kRunsAhead = 8; // runs whose destination is fetched ahead of blending

inline void prefetch(const uchar* at) {
#if defined(__SSE2__)
    _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
#else
    (void)at;
#endif
}

// Clear pixels within a row that end one run of an imprint; more than the 2 x 3 a run may
// be widened by on either side.
constexpr int kRunGap = 8;

std::atomic<std::size_t> imprintBytes{0};                 // held by all imprints
std::atomic<std::size_t> imprintBudget{64 * 1024 * 1024}; // what they may hold
// What they held when one did not fit: none is made again until some are let go.
constexpr std::size_t kNoRefusal = std::size_t(-1);
std::atomic<std::size_t> imprintRefusedAt{kNoRefusal};

struct StampKey {
    const std::type_info* type = nullptr;
    std::vector<double> values;
    bool operator==(const StampKey& o) const { return *type == *o.type && values == o.values; }
};

struct StampKeyHash {
    std::size_t operator()(const StampKey& k) const {
        std::size_t h = k.type->hash_code();
        for (double v : k.values) {
            std::uint64_t bits = 0;
            const double normal = v + 0.0; // -0 and 0 are one key
            std::memcpy(&bits, &normal, sizeof bits);
            h ^= std::hash<std::uint64_t>()(bits) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        }
        return h;
    }
};

// One layer: its painted pixels, cropped, and where they sit from the shape's whole-pixel
// origin.
struct Layer {
    QImage pixels; // null where the layer paints nothing
    QPoint offset;
};

struct Stamp {
    bool made = false; // a look seen once is painted in place; a stamp is made when seen again
    std::vector<Layer> layers;
};

struct StampCache {
    std::unordered_map<StampKey, Stamp, StampKeyHash> stamps;
    std::size_t bytes = 0;
};

StampCache& cache() {
    thread_local StampCache c;
    return c;
}

// Layers are drawn into one reused image about (kOrigin + fx, kOrigin + fy).
constexpr int kOrigin = int(kMaxRadius) + 3;

QImage& scratch() {
    thread_local QImage img(2 * kOrigin, 2 * kOrigin, QImage::Format_ARGB32_Premultiplied);
    return img;
}

// The device-sized image imprints are painted in, kept for the next while no bigger than
// this.
constexpr std::int64_t kKeptScratchPixels = 1 << 21;

QImage& deviceScratch(int w, int h) {
    thread_local QImage img;
    if (img.width() != w || img.height() != h)
        img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    return img;
}

// The smallest rectangle within `area` holding every painted pixel of it (empty when none
// is). Clear rows, the most of a big imprint, are passed over whole.
QRect paintedBox(const QImage& img, const QRect& area) {
    thread_local std::vector<quint32> clear;
    const std::size_t n = std::size_t(std::max(0, area.width()));
    if (clear.size() < n) clear.assign(n, 0);
    int left = area.right() + 1, right = -1, top = area.bottom() + 1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y)) + area.left();
        if (std::memcmp(line, clear.data(), n * sizeof(quint32)) == 0) continue;
        int first = 0, last = int(n) - 1;
        while (line[first] == 0)
            ++first;
        while (line[last] == 0)
            --last;
        left = std::min(left, area.left() + first);
        right = std::max(right, area.left() + last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The shape's layers as paintObject turns and scales it, its origin a fraction (fx, fy)
// past a whole pixel.
std::vector<Layer> makeLayers(const Object2D& shape, double fx, double fy,
                              QPainter::RenderHints hints) {
    std::vector<Layer> layers;
    QImage& img = scratch();
    for (int layer = 0; layer < shape.stampLayers(); ++layer) {
        img.fill(0);
        {
            QPainter p(&img);
            p.setRenderHints(hints, true); // as the target painter draws
            p.translate(kOrigin + fx, kOrigin + fy);
            p.rotate(shape.rotation * 180.0 / std::numbers::pi);
            p.scale(shape.scale, shape.scale);
            shape.paintLayer(p, layer);
        }
        const QRect box = paintedBox(img, img.rect());
        if (box.isEmpty())
            layers.push_back({});
        else
            layers.push_back({img.copy(box), box.topLeft() - QPoint(kOrigin, kOrigin)});
    }
    return layers;
}

bool isWhole(double v) {
    return v == std::floor(v);
}

// Whether the painter lets copies of layers stand for painting in place: a raster device,
// no clip, full opacity, source-over, smoothing on, and only a whole-pixel shift.
bool copiesAllowed(QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    if (p.hasClipping() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !p.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform& world = p.transform();
    return world.type() <= QTransform::TxTranslate &&
           p.deviceTransform().type() <= QTransform::TxTranslate && isWhole(world.dx()) &&
           isWhole(world.dy()) && world == p.deviceTransform();
}

// What decides the look of a shape's layers besides its type and its own key: where its
// origin falls within a pixel, the painter's hints, turn, scale and style. False when a value
// is not finite.
bool lookValues(const QPainter& p, const Object2D& shape, double fx, double fy,
                std::vector<double>& values) {
    values.insert(values.end(), {fx, fy, double(int(p.renderHints())), shape.rotation, shape.scale,
                                 double(shape.fillColor.rgb), shape.fill,
                                 double(shape.borderColor.rgb), shape.border, shape.borderWidth});
    shape.stampKey(values);
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

bool drawStamped(QPainter& p, const Object2D& shape, double x, double y) {
    if (shape.stampLayers() <= 0 || !copiesAllowed(p)) return false;
    const QTransform& world = p.transform();
    const double radius = shape.stampRadius() * std::abs(shape.scale);
    if (!(radius >= 0 && radius <= kMaxRadius)) return false;
    // Where paintObject's translation puts the origin on the device.
    const double tx = world.dx() + (x + shape.x), ty = world.dy() + (y + shape.y);
    if (!(std::abs(tx) < 1e6 && std::abs(ty) < 1e6)) return false;
    const double ix = std::floor(tx), iy = std::floor(ty);
    const double fx = tx - ix, fy = ty - iy;

    StampKey key{&typeid(shape), {}};
    if (!lookValues(p, shape, fx, fy, key.values)) return false;

    StampCache& c = cache();
    auto it = c.stamps.find(key);
    if (it == c.stamps.end()) {
        // First sight: remembered, painted in place (a look drawn once costs no stamp).
        if (c.stamps.size() >= kMaxLooks) c.stamps.clear(), c.bytes = 0;
        c.stamps.emplace(std::move(key), Stamp{});
        return false;
    }
    Stamp& stamp = it->second;
    if (!stamp.made) {
        std::vector<Layer> layers = makeLayers(shape, fx, fy, p.renderHints());
        std::size_t size = 0;
        for (const Layer& l : layers)
            size += std::size_t(l.pixels.sizeInBytes());
        if (c.bytes + size > kMaxBytes) {
            c.stamps.clear();
            c.bytes = 0;
            return false;
        }
        c.bytes += size;
        stamp.layers = std::move(layers);
        stamp.made = true;
    }
    const QPoint origin(int(ix - world.dx()), int(iy - world.dy()));
    for (const Layer& l : stamp.layers)
        if (!l.pixels.isNull()) p.drawImage(origin + l.offset, l.pixels);
    return true;
}

std::size_t setImprintBudget(std::size_t bytes) {
    imprintRefusedAt = kNoRefusal;
    return imprintBudget.exchange(bytes);
}

ShapeImprint::~ShapeImprint() {
    release();
}

void ShapeImprint::release() {
    imprintBytes -= bytes_;
    bytes_ = 0;
    runs_.clear();
    pixels_.clear();
}

namespace {

// Whether the device holds premultiplied pixels (or opaque ones), on which the imprint's
// premultiplied pixels blend as painting in place does; an image of any other format is
// painted in place.
bool premultipliedDevice(const QPaintDevice& device) {
    if (device.devType() != QInternal::Image) return true;
    const QImage::Format f = static_cast<const QImage&>(device).format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool ShapeImprint::draw(QPainter& p, const Object2D& shape, double x, double y) {
    if (imprintBudget == 0 || shape.stampLayers() <= 0 || !copiesAllowed(p) || !p.device() ||
        !premultipliedDevice(*p.device()))
        return false;
    const QTransform& world = p.transform();
    const int w = p.device()->width(), h = p.device()->height();
    // The transform paintObject sets, on a device image of the same size.
    const double tx = world.dx() + (x + shape.x), ty = world.dy() + (y + shape.y);
    std::vector<double> key{
        double(typeid(shape).hash_code()), tx, ty, world.dx(), world.dy(), double(w), double(h)};
    if (!lookValues(p, shape, 0, 0, key) || w <= 0 || h <= 0) return false;
    if (key != key_) {
        // A look first seen is painted in place (a first paint costs what painting in place
        // does, and a place a drag only passes costs no image); seen again, it is made.
        release();
        key_ = std::move(key);
        made_ = false;
        refused_ = false;
        return false;
    }
    if (refused_) return false;
    if (!made_) {
        // Past the budget nothing is made: an image painted only to be thrown away costs
        // more than painting in place.
        if (imprintBytes >= imprintBudget || imprintBytes >= imprintRefusedAt) return false;
        if (!make(p, shape, tx, ty, w, h)) {
            refused_ = true;
            imprintRefusedAt = imprintBytes.load();
            return false;
        }
        made_ = true;
    }
    if (blendInto(p)) return true;
    const QPoint shift(int(world.dx()), int(world.dy()));
    const quint32* from = pixels_.data();
    for (const Run& r : runs_) {
        const QImage row(reinterpret_cast<const uchar*>(from), r.length, 1, r.length * 4,
                         QImage::Format_ARGB32_Premultiplied);
        p.drawImage(QPoint(r.x, r.y) - shift, row);
        from += r.length;
    }
    return true;
}

bool ShapeImprint::blendInto(QPainter& p) const {
    // As Graphics::drawLine: an image shared with a copy would be detached by the write from
    // under the open painter, so it is left to the painter; a system clip is the painter's.
    QPaintDevice* device = p.device();
    if (device->devType() != QInternal::Image || !p.paintEngine()->systemClip().isEmpty())
        return false;
    auto* img = static_cast<QImage*>(device); // of 32-bit pixels (premultipliedDevice)
    if (!img->isDetached()) return false;
    uchar* bits = img->bits();
    const qsizetype stride = img->bytesPerLine();
    // The runs were made on a device of this size (the key holds it), so all fall on it.
    const quint32* from = pixels_.data();
    const std::size_t n = runs_.size();
    cleanVectorState();
    for (std::size_t i = 0; i < n; ++i) {
        const Run& r = runs_[i];
        // Each run is on another row: its destination is fetched a few runs ahead.
        if (i + kRunsAhead < n) {
            const Run& next = runs_[i + kRunsAhead];
            prefetch(bits + next.y * stride + next.x * 4);
        }
        blendSourceOver(reinterpret_cast<quint32*>(bits + r.y * stride) + r.x, from, r.length);
        from += r.length;
    }
    return true;
}

bool ShapeImprint::make(QPainter& p, const Object2D& shape, double tx, double ty, int w, int h) {
    // Places on the device are kept in 16 bits; a bigger device is painted in place.
    if (w > 0xffff || h > 0xffff) return false;
    QImage local;
    QImage& img = w * std::int64_t(h) <= kKeptScratchPixels ? deviceScratch(w, h) : local;
    if (img.width() != w || img.height() != h)
        img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return false;
    const std::size_t room = imprintBudget - std::min<std::size_t>(imprintBudget, imprintBytes);
    std::vector<Run> runs;
    std::vector<quint32> pixels;
    const auto size = [&] { return pixels.size() * sizeof(quint32) + runs.size() * sizeof(Run); };
    for (int layer = 0; layer < shape.stampLayers(); ++layer) {
        img.fill(0);
        {
            QPainter q(&img);
            q.setRenderHints(p.renderHints(), true);
            q.translate(tx, ty);
            q.rotate(shape.rotation * 180.0 / std::numbers::pi);
            q.scale(shape.scale, shape.scale);
            shape.paintLayer(q, layer);
        }
        const QRect box = paintedBox(img, img.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y));
            for (int x = box.left(); x <= box.right();) {
                if (line[x] == 0) {
                    ++x;
                    continue;
                }
                // A run ends at kRunGap clear pixels or the box's edge.
                int end = x + 1, last = x;
                for (; end <= box.right() && end - last <= kRunGap; ++end)
                    if (line[end] != 0) last = end;
                // Kept in whole steps of four pixels, which blend fastest: the clear pixels
                // added leave the device as it is, and lie within the gap (rightwards, or
                // leftwards at the device's edge), so no painted pixel is blended twice.
                const int length = std::min(w, (last - x + 1 + 3) & ~3);
                const int from = std::min(x, w - length);
                runs.push_back({quint16(from), quint16(y), quint16(length)});
                pixels.insert(pixels.end(), line + from, line + from + length);
                x = end;
            }
            if (size() > room) return false;
        }
    }
    pixels.shrink_to_fit();
    runs.shrink_to_fit();
    imprintBytes += size();
    bytes_ = size();
    runs_ = std::move(runs);
    pixels_ = std::move(pixels);
    return true;
}

} // namespace dy
