#include "Sheets.h"

#include "Art.h"

#include "assets/PictureCatalogue.h"

#include <QDir>
#include <QPainter>
#include <map>

namespace art {

namespace {

// Plain pictures whose painters give them a mask: shown through it.
const std::map<std::string, std::string> kPainterMasks = {
    {"neutralghost", "StarplayerGhostMask"},
    {"goalie1aprint72", "goalie1aprint72Mask"},
};

QImage withMask(const QImage& pic, const QImage& mask) {
    QImage out = pic.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int a = x < mask.width() && y < mask.height() ? 255 - qGray(mask.pixel(x, y)) : 255;
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), a));
        }
    return out;
}

QImage load(const QDir& dir, const dy::PictureItem& item) {
    QImage pic(dir.filePath(item.file));
    std::string maskName;
    if (item.mask) maskName = dy::pictureItem(*item.mask).name;
    else if (auto it = kPainterMasks.find(item.name); it != kPainterMasks.end()) maskName = it->second;
    if (maskName.empty()) return pic;
    const auto id = dy::findPicture(maskName);
    return withMask(pic, QImage(dir.filePath(dy::pictureItem(*id).file)));
}

void ground(QPainter& p, const QRect& r, int kind) {
    if (kind == 0) p.fillRect(r, Qt::white);
    else if (kind == 1) p.fillRect(r, kPitchGreen);
    else
        for (int y = r.top(); y <= r.bottom(); y += 8)
            p.fillRect(QRect(r.left(), y, r.width(), qMin(8, r.bottom() - y + 1)),
                       ((y - r.top()) / 8) % 2 ? kPitchLight : kPitchGreen);
}

struct GroupSheet {
    dy::PictureGroup group;
    const char* file;
    double zoom;   // enlarged tile
    bool threeGrounds;
};

const GroupSheet kSheets[] = {
    {dy::PictureGroup::Window, "sheet_window.png", 1, false},
    {dy::PictureGroup::Pitch, "sheet_pitch.png", 0.34, false},
    {dy::PictureGroup::ScreenFigure, "sheet_screen_figures.png", 6, true},
    {dy::PictureGroup::PrintFigure, "sheet_print_figures.png", 2, true},
    {dy::PictureGroup::Palette, "sheet_palette.png", 3, false},
    {dy::PictureGroup::Panel, "sheet_panel.png", 3, false},
};

bool writeGroup(const QDir& dir, const GroupSheet& sheet, const QString& outFile) {
    std::vector<const dy::PictureItem*> items;
    for (const dy::PictureItem& item : dy::kPictureCatalogue)
        if (item.group == sheet.group) items.push_back(&item);
    const int pad = 6, label = 14;
    const int cols = sheet.group == dy::PictureGroup::Pitch ? 5
                     : sheet.group == dy::PictureGroup::Window ? 3 : 4;
    // Cell size from the largest picture.
    int cw = 0, ch = 0;
    for (auto* it : items) {
        const int zw = qCeil(it->width * sheet.zoom), zh = qCeil(it->height * sheet.zoom);
        const int tiles = sheet.threeGrounds ? 3 * it->width + 2 * zw + 5 * pad : 2 * zw + 2 * pad;
        cw = qMax(cw, tiles);
        ch = qMax(ch, qMax(zh, sheet.threeGrounds ? it->height : 0) + label + 2 * pad);
    }
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    QImage img(cols * cw, rows * ch, QImage::Format_RGB32);
    img.fill(QColor(0x80, 0x80, 0x88));
    QPainter p(&img);
    p.setFont(font(kSans, 11));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const dy::PictureItem& it = *items[i];
        const int x0 = static_cast<int>(i % cols) * cw, y0 = static_cast<int>(i / cols) * ch;
        p.setPen(Qt::white);
        p.drawText(QPoint(x0 + pad, y0 + label), QString("%1 %2x%3").arg(it.name).arg(it.width).arg(it.height));
        const QImage pic = load(dir, it);
        int x = x0 + pad;
        const int y = y0 + label + pad;
        if (sheet.threeGrounds)
            for (int g = 0; g < 3; ++g) {
                const QRect r(x, y, it.width, it.height);
                ground(p, r.adjusted(-2, -2, 2, 2), g);
                p.drawImage(r.topLeft(), pic);
                x += it.width + pad;
            }
        const QSize z(qCeil(it.width * sheet.zoom), qCeil(it.height * sheet.zoom));
        for (int g = 0; g < 2; ++g) {
            const QRect r(QPoint(x, y), z);
            ground(p, r, g);
            if (sheet.zoom >= 1)
                p.drawImage(r, pic.scaled(z, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            else
                p.drawImage(r, pic.scaled(z, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            x += z.width() + pad;
        }
    }
    p.end();
    return img.save(outFile);
}

QImage pictureOf(const QDir& dir, const char* name) {
    return load(dir, dy::pictureItem(*dy::findPicture(name)));
}

// Figures as a coach sees them: a few of each on the three grounds at screen size.
bool writeContext(const QDir& dir, const QString& outFile) {
    const char* names[] = {"attacker", "Starplayer1", "Neutralplayer", "attackerghost",
                           "Starplayerghost", "goalie1a", "goalie1b", "goalie1aghost",
                           "GAMEBALL", "ballbunch", "Flag", "FlagWhite", "shotballdraw"};
    const int w = 330, h = 60;
    QImage strip(w, 3 * h, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int g = 0; g < 3; ++g) {
        ground(p, QRect(0, g * h, w, h), g);
        int x = 8;
        for (const char* n : names) {
            QImage pic = pictureOf(dir, n);
            if (std::string(n) == "Flag" && g > 0) continue;
            if (std::string(n) == "FlagWhite" && g == 0) continue;
            p.drawImage(QPoint(x, g * h + 30 - pic.height() / 2), pic);
            x += pic.width() + 10;
        }
    }
    p.end();
    const QImage big = strip.scaled(strip.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(w * 3, 3 * h + big.height() + 10, QImage::Format_RGB32);
    out.fill(QColor(0x80, 0x80, 0x88));
    QPainter q(&out);
    q.drawImage(0, 0, strip);
    q.drawImage(0, 3 * h + 10, big);
    q.end();
    return out.save(outFile);
}

} // namespace

bool writeSheets(const QString& resources, const QString& folder) {
    const QDir dir(resources);
    if (!QDir().mkpath(folder)) return false;
    for (const GroupSheet& s : kSheets)
        if (!writeGroup(dir, s, QDir(folder).filePath(s.file))) return false;
    return writeContext(dir, QDir(folder).filePath("sheet_in_context.png"));
}

} // namespace art
