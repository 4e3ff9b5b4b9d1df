#pragma once
// The About window: title, version, the icon, credits and two links that open web pages.
// Centred over the main window when it opens; a click on its background closes it.
#include <QImage>
#include <QLabel>
#include <QUrl>
#include <QWidget>

namespace dy {

// "3.1.0" from 3, 1 and 0.
QString versionText(int major, int minor, int bug);

// A label that opens a web page when the mouse is released after a press on it,
// wherever the release happens; the press is taken so the window does not close.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QUrl url, QWidget* parent);
    const QUrl& url() const { return url_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl url_;
    bool pressed_ = false;
};

class AboutDrillyard : public QWidget {
public:
    // The open About window, or a new one (built, centred over the main window, visible).
    static AboutDrillyard& instance();
    static AboutDrillyard* existing();
    static void destroy();

    // The label or canvas of that name ("StaticText1" .. "StaticText15", "Canvas1").
    QWidget* control(const QString& name) const;

    static constexpr int kWidth = 315;
    static constexpr int kHeight = 300;
    static constexpr const char* kMakerUrl = "https://www.drillyard.example/";
    static constexpr const char* kFirmUrl = "https://www.fieldworks.example/";

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AboutDrillyard();
    void CreateControls();
    void Event_Open();

    QImage backdrop_;
};

} // namespace dy
