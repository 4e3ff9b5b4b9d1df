#include "platform/ShapeStamps.h"

#include "platform/Object2D.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace dy {

namespace {

constexpr double kMaxRadius = 24;                  // device pixels; bigger shapes fill in place
constexpr std::size_t kMaxBytes = 8 * 1024 * 1024; // stamps kept before the cache starts over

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

struct Stamp {
    int margin = 0;             // from the shape's whole-pixel origin to the stamp's corner
    std::vector<QImage> layers; // null where a layer paints nothing
};

struct StampCache {
    std::unordered_map<StampKey, Stamp, StampKeyHash> stamps;
    std::size_t bytes = 0;
};

StampCache& cache() {
    thread_local StampCache c;
    return c;
}

bool isBlank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] != 0) return false;
    }
    return true;
}

// The shape's layers drawn about (margin + fx, margin + fy) as paintObject turns and scales
// it.
Stamp makeStamp(const Object2D& shape, double fx, double fy, int margin) {
    Stamp stamp;
    stamp.margin = margin;
    const int side = 2 * margin;
    for (int layer = 0; layer < shape.stampLayers(); ++layer) {
        QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
        img.fill(0);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.translate(margin + fx, margin + fy);
            p.rotate(shape.rotation * 180.0 / std::numbers::pi);
            p.scale(shape.scale, shape.scale);
            shape.paintLayer(p, layer);
        }
        stamp.layers.push_back(isBlank(img) ? QImage() : img);
    }
    return stamp;
}

bool isWhole(double v) {
    return v == std::floor(v);
}

} // namespace

bool drawStamped(QPainter& p, const Object2D& shape, double x, double y) {
    if (shape.stampLayers() <= 0) return false;
    const QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    if (p.hasClipping() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !p.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform& world = p.transform();
    if (world.type() > QTransform::TxTranslate ||
        p.deviceTransform().type() > QTransform::TxTranslate || !isWhole(world.dx()) ||
        !isWhole(world.dy()) || world != p.deviceTransform())
        return false;
    const double radius = shape.stampRadius() * std::abs(shape.scale);
    if (!(radius >= 0 && radius <= kMaxRadius)) return false;
    // Where paintObject's translation puts the origin on the device.
    const double tx = world.dx() + (x + shape.x), ty = world.dy() + (y + shape.y);
    if (!(std::abs(tx) < 1e6 && std::abs(ty) < 1e6)) return false;
    const double ix = std::floor(tx), iy = std::floor(ty);
    const double fx = tx - ix, fy = ty - iy;

    StampKey key{&typeid(shape),
                 {fx, fy, shape.rotation, shape.scale, double(shape.fillColor.rgb), shape.fill,
                  double(shape.borderColor.rgb), shape.border, shape.borderWidth}};
    shape.stampKey(key.values);
    for (double v : key.values)
        if (!std::isfinite(v)) return false;

    StampCache& c = cache();
    auto it = c.stamps.find(key);
    if (it == c.stamps.end()) {
        Stamp stamp = makeStamp(shape, fx, fy, int(std::ceil(radius)) + 2);
        std::size_t size = 0;
        for (const QImage& img : stamp.layers)
            size += std::size_t(img.sizeInBytes());
        if (c.bytes + size > kMaxBytes) {
            c.stamps.clear();
            c.bytes = 0;
        }
        c.bytes += size;
        it = c.stamps.emplace(std::move(key), std::move(stamp)).first;
    }
    const Stamp& stamp = it->second;
    const QPoint corner(int(ix - world.dx()) - stamp.margin, int(iy - world.dy()) - stamp.margin);
    for (const QImage& img : stamp.layers)
        if (!img.isNull()) p.drawImage(corner, img);
    return true;
}

} // namespace dy
