#pragma once
// A paint device that paints nothing and records the device rectangle that everything
// painted on it covers: paths with their pen, pictures, and text by its font's metrics.
#include <QPaintDevice>
#include <QRect>
#include <memory>
#include <vector>

namespace dy {

class InkBoundsDevice : public QPaintDevice {
public:
    InkBoundsDevice(int width, int height);
    ~InkBoundsDevice() override;
    QPaintEngine* paintEngine() const override;
    // What was painted since the last reset (null when nothing was).
    QRect bounds() const;
    // The same, one rectangle per primitive.
    const std::vector<QRect>& pieces() const;
    void reset();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace dy
