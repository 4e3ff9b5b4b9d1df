#pragma once
// A graphics context with persistent state (fore colour, pen size, font) and the
// pixel rules the drawing code relies on:
//  - FillRect(x,y,w,h) fills exactly w*h pixels;
//  - outlines of rectangles and ovals lie inside their w*h box;
//  - a line includes both end points;
//  - a wider pen hangs down and right of the path.
// Antialiasing is off for these primitives; text is drawn at a baseline.
#include "platform/Color.h"
#include "platform/Picture.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace dy {

class Object2D;
class ShapeImprint;

class Graphics {
public:
    explicit Graphics(Picture* picture);                // draws into a picture
    explicit Graphics(QImage* image);                   // draws into an image (a control's backing)
    Graphics(QPainter* painter, int width, int height); // draws through a painter it does not own
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The surface's current size (a picture's or image's size may change after creation).
    int width() const;
    int height() const;

    // State.
    Color foreColor() const { return fore_; }
    void setForeColor(Color c) { fore_ = c; }
    int penWidth() const { return penWidth_; }
    int penHeight() const { return penHeight_; }
    void setPenWidth(int w) { penWidth_ = w; }
    void setPenHeight(int h) { penHeight_ = h; }
    QString textFont() const { return textFont_; }
    void setTextFont(const QString& name) { textFont_ = name; }
    double textSize() const { return textSize_; } // pixels; 0 is the default size
    void setTextSize(double size) { textSize_ = size; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    bool underline() const { return underline_; }
    void setBold(bool b) { bold_ = b; }
    void setItalic(bool b) { italic_ = b; }
    void setUnderline(bool b) { underline_ = b; }
    // Opacity applied to every primitive, 0..1 (1 by default).
    double opacity() const { return opacity_; }
    void setOpacity(double o) { opacity_ = o; }

    // Primitives.
    void clearRect(int x, int y, int w, int h); // to white
    void fillRect(int x, int y, int w, int h);
    void drawRect(int x, int y, int w, int h);
    void fillOval(int x, int y, int w, int h);
    void drawOval(int x, int y, int w, int h);
    void drawLine(int x1, int y1, int x2, int y2);
    void fillPolygon(const QPolygon& points);
    void drawPolygon(const QPolygon& points);
    void fillPath(const QPainterPath& path, bool antialias = false);
    void strokePath(const QPainterPath& path, double width, bool antialias = false);

    // Pictures, honouring their masks: at their own size, or stretched from a source
    // rectangle into a destination rectangle (a source of w = -1 means the whole picture).
    void drawPicture(const Picture* pic, int x, int y);
    void drawPicture(const Picture* pic, int dx, int dy, int dw, int dh, int sx = 0, int sy = 0,
                     int sw = -1, int sh = -1);
    void drawImage(const QImage& img, const QRect& dest, const QRect& source = QRect());

    // Vector shapes: the shape's origin lands on (x + shape.x, y + shape.y), where the
    // shape is turned and scaled about it (VectorShapes.h).
    void drawObject(const Object2D& shape, double x, double y);
    // The same for a big shape of which only a part shows, from the imprint the caller keeps
    // for it (ShapeStamps.h): same pixels, painted once while shape, place and surface stay.
    void drawObject(const Object2D& shape, double x, double y, ShapeImprint& kept);
    // Several shapes in one pass, each as drawObject would draw it, in order.
    struct PlacedObject {
        const Object2D* shape;
        double x;
        double y;
    };
    void drawObjects(const std::vector<PlacedObject>& objects);

    // Text. y is the baseline; a wrap width > 0 breaks at word boundaries.
    void drawString(const QString& text, double x, double y, int wrapWidth = 0);
    int stringWidth(const QString& text) const;
    int stringHeight(const QString& text, int wrapWidth) const;
    int textHeight() const;
    int textAscent() const;

    // Pixels, inside the surface only.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // Row y of a picture's or an image's RGB32 pixels, to read and write in place as
    // pixel() and setPixel() do (Picture::pixelRow); null for a painter's surface, another
    // format or a row outside the surface.
    QRgb* pixelRow(int y);

    // The font that the current state selects.
    QFont currentFont() const;

    // Runs f with a painter set up for this surface (antialiasing off, opacity applied).
    void withPainter(const std::function<void(QPainter&)>& f);

    // Keeps one painter open on the surface while it lives, so that the primitives of a
    // paint pass share it (same pixels as a painter per primitive). Passes nest; the
    // painter is opened on the first primitive and closed at the end of the outermost pass,
    // before a pixel is read or written directly, and when another Graphics paints the
    // same surface.
    // Closes an open pass painter (the next primitive of the pass opens another).
    void flush() { closePassPainter(); }

    class PaintPass {
    public:
        explicit PaintPass(Graphics& g);
        ~PaintPass();
        PaintPass(const PaintPass&) = delete;
        PaintPass& operator=(const PaintPass&) = delete;

    private:
        Graphics& g_;
    };

    // Called after each change of the pixels of a picture or an image (a control's backing
    // uses it to schedule a repaint).
    void setChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }

private:
    void changed();
    QImage* target();
    QPainter* openPassPainter(QImage* target);
    void closePassPainter();
    QStringList wrapLines(const QString& text, int wrapWidth) const;

    Picture* picture_ = nullptr;
    QImage* image_ = nullptr;
    QPainter* external_ = nullptr;
    int width_ = 0;
    int height_ = 0;

    Color fore_;
    int penWidth_ = 1;
    int penHeight_ = 1;
    QString textFont_;
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    double opacity_ = 1.0;
    std::function<void()> onChange_;
    int passDepth_ = 0;
    std::unique_ptr<QPainter> passPainter_;
    QImage* passTarget_ = nullptr;
};

// Maps the program's font names onto installed families ("Arial" and "system" to
// Liberation Sans, "geneva" to DejaVu Sans); other names pass through.
QString resolveFontFamily(const QString& name);

// The font for a name and a pixel size (0 = the default 12).
QFont makeFont(const QString& name, double pixelSize, bool bold = false, bool italic = false,
               bool underline = false);

} // namespace dy
