/*
 * Builds review sheets from the picture files already written in a resources folder. writeSheets
 * creates the output folder, writes one grid per picture group from the catalogue, then writes
 * four context pictures, stopping at the first failed save. Pictures are read through load, which
 * applies the mask named by the catalogue or by kPainterMasks using withMask, where darker mask
 * pixels mean more opacity. ground paints the white, green or striped backdrops shared by every
 * sheet. Each writer paints into a QImage and returns the result of saving it.
 */
#include "Sheets.h"

#include "Art.h"

#include "assets/PictureCatalogue.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <map>

namespace art {

namespace {

// Plain pictures whose painters give them a mask: shown through it.
const std::map<std::string, std::string> kPainterMasks = {
    {"neutralghost", "StarplayerGhostMask"},
    {"goalie1aprint72", "goalie1aprint72Mask"},
};

// Alpha is 255 minus the mask's grey: black gives 255 (opaque), white gives 0 and grey 128 gives
// 127. Pixels outside the mask's size stay opaque, and the colour channels are copied unchanged.
QImage withMask(const QImage& pic, const QImage& mask) {
    QImage out = pic.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int a =
                x < mask.width() && y < mask.height() ? 255 - qGray(mask.pixel(x, y)) : 255;
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), a));
        }
    return out;
}

QImage load(const QDir& dir, const dy::PictureItem& item) {
    QImage pic(dir.filePath(item.file));
    std::string maskName;
    // A mask from the catalogue takes precedence; kPainterMasks is consulted only for items
    // without one.
    if (item.mask)
        maskName = dy::pictureItem(*item.mask).name;
    else if (auto it = kPainterMasks.find(item.name); it != kPainterMasks.end())
        maskName = it->second;
    if (maskName.empty()) return pic;
    const auto id = dy::findPicture(maskName);
    return withMask(pic, QImage(dir.filePath(dy::pictureItem(*id).file)));
}

// Kind 0 is white and kind 1 is green; any other kind gives 8-row stripes counted from r.top(),
// starting with green. The qMin trims the last stripe, so a 20-row rectangle gets stripes of 8, 8
// and 4 rows.
void ground(QPainter& p, const QRect& r, int kind) {
    if (kind == 0)
        p.fillRect(r, Qt::white);
    else if (kind == 1)
        p.fillRect(r, kPitchGreen);
    else
        for (int y = r.top(); y <= r.bottom(); y += 8)
            p.fillRect(QRect(r.left(), y, r.width(), qMin(8, r.bottom() - y + 1)),
                       ((y - r.top()) / 8) % 2 ? kPitchLight : kPitchGreen);
}

struct GroupSheet {
    dy::PictureGroup group;
    const char* file;
    // Below 1 the tile shrinks with smooth scaling; from 1 upward it enlarges with fast scaling.
    double zoom; // enlarged tile
    // Adds actual-size copies on all three grounds before the zoomed tiles.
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

// Lays out the group's items in catalogue order, one per cell, labelled with name and size. Each
// cell shows the optional actual-size copies followed by two zoomed tiles on white and green.
bool writeGroup(const QDir& dir, const GroupSheet& sheet, const QString& outFile) {
    std::vector<const dy::PictureItem*> items;
    for (const dy::PictureItem& item : dy::kPictureCatalogue)
        if (item.group == sheet.group) items.push_back(&item);
    const int pad = 6, label = 14;
    const int cols = sheet.group == dy::PictureGroup::Pitch    ? 5
                     : sheet.group == dy::PictureGroup::Window ? 3
                                                               : 4;
    // Cell size from the largest picture.
    int cw = 0, ch = 0;
    for (auto* it : items) {
        const int zw = qCeil(it->width * sheet.zoom), zh = qCeil(it->height * sheet.zoom);
        // For example, a 10 by 10 item at zoom 6 with three grounds needs 30 + 120 + 30 = 180
        // pixels of width. Without three grounds, at zoom 3, it needs 60 + 12 = 72.
        const int tiles = sheet.threeGrounds ? 3 * it->width + 2 * zw + 5 * pad : 2 * zw + 2 * pad;
        cw = qMax(cw, tiles);
        // For the same 10 by 10 item: max(60, 10) + 14 + 12 = 86 rows.
        ch = qMax(ch, qMax(zh, sheet.threeGrounds ? it->height : 0) + label + 2 * pad);
    }
    // Rounds up, so 9 items in 4 columns make 3 rows. An empty group gives 0 rows and a
    // zero-height image.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    QImage img(cols * cw, rows * ch, QImage::Format_RGB32);
    img.fill(QColor(0x80, 0x80, 0x88));
    QPainter p(&img);
    p.setFont(font(kSans, 11));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const dy::PictureItem& it = *items[i];
        const int x0 = static_cast<int>(i % cols) * cw, y0 = static_cast<int>(i / cols) * ch;
        p.setPen(Qt::white);
        p.drawText(QPoint(x0 + pad, y0 + label),
                   QString("%1 %2x%3").arg(it.name).arg(it.width).arg(it.height));
        const QImage pic = load(dir, it);
        int x = x0 + pad;
        const int y = y0 + label + pad;
        if (sheet.threeGrounds)
            for (int g = 0; g < 3; ++g) {
                const QRect r(x, y, it.width, it.height);
                // The ground extends 2 pixels beyond the picture on each side, framing it.
                ground(p, r.adjusted(-2, -2, 2, 2), g);
                p.drawImage(r.topLeft(), pic);
                x += it.width + pad;
            }
        const QSize z(qCeil(it.width * sheet.zoom), qCeil(it.height * sheet.zoom));
        for (int g = 0; g < 2; ++g) {
            const QRect r(QPoint(x, y), z);
            ground(p, r, g);
            // Fast scaling keeps enlarged pixels as sharp blocks.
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
    // With masks applied as in load.
    return load(dir, dy::pictureItem(*dy::findPicture(name)));
}

QImage maskOf(const QDir& dir, const char* name) {
    // The file as stored, with no mask applied. It is used for mask pictures and for the opaque
    // Bibmap.
    return QImage(dir.filePath(dy::pictureItem(*dy::findPicture(name)).file));
}

// Figures as a coach sees them: a few of each on the three grounds at screen size.
bool writeContext(const QDir& dir, const QString& outFile) {
    // Every name is drawn on each ground, centred on row 18 of its band. "Flag" appears only on
    // white and "FlagWhite" only on the other two grounds.
    const char* names[] = {"attacker",        "Starplayer1", "Neutralplayer", "attackerghost",
                           "Starplayerghost", "goalie1a",    "goalie1b",      "goalie1aghost",
                           "GAMEBALL",        "ballbunch",   "Flag",          "FlagWhite",
                           "shotballdraw"};
    const int w = 330, h = 100;
    QImage strip(w, 3 * h, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int g = 0; g < 3; ++g) {
        ground(p, QRect(0, g * h, w, h), g);
        int x = 8;
        for (const char* n : names) {
            QImage pic = pictureOf(dir, n);
            if (std::string(n) == "Flag" && g > 0) continue;
            if (std::string(n) == "FlagWhite" && g == 0) continue;
            p.drawImage(QPoint(x, g * h + 18 - pic.height() / 2), pic);
            x += pic.width() + 10;
        }
    }
    // Figures that painters build from masks: a cone, marker badges, a footprint trail and a
    // shot, on each ground.
    const QImage cone = maskOf(dir, "conemask"), marker = maskOf(dir, "markermask");
    QImage tinted(cone.size(), QImage::Format_RGB32);
    tinted.fill(QColor(252, 65, 40));
    const QImage foot = pictureOf(dir, "footprint100");
    // Read without its mask so the fade below can lighten the mask before applying it.
    const QImage ball(dir.filePath("shotballdraw.png"));
    const QImage ballMask = maskOf(dir, "shotballdrawmask");
    for (int g = 0; g < 3; ++g) {
        const int y = g * h + 62;
        int x = 10;
        // A solid colour seen through the cone shape.
        p.drawImage(QPoint(x, y), withMask(tinted, cone));
        x += 18;
        for (const auto& [fill, label] : {std::pair{QColor(0x1f, 0x5f, 0xd6), "7"},
                                          std::pair{QColor(0xff, 0xd4, 0x00), "12"}}) {
            QImage badge(16, 16, QImage::Format_RGB32);
            badge.fill(fill);
            QPainter b(&badge);
            b.setPen(Qt::white);
            b.setFont(font(kSans, 10, true));
            b.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, label);
            b.end();
            p.drawImage(QPoint(x, y - 4), withMask(badge, marker));
            x += 22;
        }
        // Each print is turned 90 degrees about its own centre and shrunk to a quarter. The prints
        // are placed 14 pixels apart.
        for (int i = 0; i < 5; ++i) { // walking to the right, a quarter of the picture's size
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(x + i * 14, y + 4);
            p.rotate(90);
            p.scale(0.25, 0.25);
            p.drawImage(QPointF(-foot.width() / 2.0, -foot.height() / 2.0), foot);
            p.restore();
        }
        x += 80;
        for (int i = 0; i < 5; ++i) { // fading towards the start by up to three quarters
            QImage faded = ballMask.convertToFormat(QImage::Format_RGB32);
            for (int yy = 0; yy < faded.height(); ++yy)
                for (int xx = 0; xx < faded.width(); ++xx) {
                    const int v = qRed(faded.pixel(xx, yy));
                    // Moves the grey towards white by (4 - i) * 3/16 of the remaining distance.
                    // For example, for black at i=0: 0 + 255 * 12 / 16 = 191, which gives alpha
                    // 64. At i=4 the mask is unchanged, so the last ball is fully opaque.
                    const int lighter = v + (255 - v) * (4 - i) * 3 / 16;
                    faded.setPixel(xx, yy, qRgb(lighter, lighter, lighter));
                }
            p.drawImage(QPoint(x + i * 10, y), withMask(ball, faded));
        }
    }
    p.end();
    const QImage big =
        strip.scaled(strip.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The threefold copy sits 10 pixels below the original strip. Its width, w * 3, sets the
    // output width.
    QImage out(w * 3, 3 * h + big.height() + 10, QImage::Format_RGB32);
    out.fill(QColor(0x80, 0x80, 0x88));
    QPainter q(&out);
    q.drawImage(0, 0, strip);
    q.drawImage(0, 3 * h + 10, big);
    q.end();
    return out.save(outFile);
}

// The neutral print figure as its painter builds it: the bib shaded in a colour.
QImage neutralPrint(const QDir& dir, const QColor& bibColour, bool ghost) {
    // Converted to RGB32 so that the bib is painted onto an opaque base.
    QImage figure =
        QImage(dir.filePath("Neutralplayerprint72.png")).convertToFormat(QImage::Format_RGB32);
    const QImage map = maskOf(dir, "Bibmap"), bibMask = maskOf(dir, "BibMask");
    QImage bib(map.size(), QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const int v = qRed(map.pixel(x, y));
            bib.setPixel(x, y,
                         qRgb(bibColour.red() * v / 255, bibColour.green() * v / 255,
                              bibColour.blue() * v / 255));
        }
    QPainter p(&figure);
    // The bib is placed at 7,15 in the figure, showing only through BibMask.
    p.drawImage(7, 15, withMask(bib, bibMask));
    p.end();
    // The whole figure is then shown through the plain or ghost mask.
    return withMask(
        figure, maskOf(dir, ghost ? "Neutralplayerprint72GhostMask" : "Neutralplayerprint72Mask"));
}

// Print figures as a 300 dpi page shows them, and enlarged three times.
bool writePrintContext(const QDir& dir, const QString& outFile) {
    // The second entry shows the striding figure through its ghost mask rather than its normal
    // one.
    std::vector<QImage> figures = {
        pictureOf(dir, "attackerPrint96"),
        withMask(QImage(dir.filePath("attackerPrint96.png")),
                 maskOf(dir, "attackerPrint96GhostMask")),
        pictureOf(dir, "Starplayerprint"),
        pictureOf(dir, "Starplayerlarge"),
        neutralPrint(dir, QColor(0xff, 0xd4, 0x00), false),
        neutralPrint(dir, QColor(0xff, 0x40, 0xa0), true),
        pictureOf(dir, "goalie1aprint72"),
        pictureOf(dir, "goalieghost1aprint"),
        pictureOf(dir, "goalie1bprint72"),
        pictureOf(dir, "ballprint72"),
        pictureOf(dir, "ballprint72ghost"),
        pictureOf(dir, "ballbunchprint"),
        pictureOf(dir, "flagprint72"),
        pictureOf(dir, "flagprint72white"),
        QImage(dir.filePath("flagprint.png")),
        pictureOf(dir, "shotballprint"),
    };
    int w = 10;
    for (const QImage& f : figures)
        w += f.width() + 10;
    const int h = 140;
    QImage strip(w, 2 * h, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int g = 0; g < 2; ++g) {
        // The first row is on white and the second on stripes (kind 2), not plain green.
        ground(p, QRect(0, g * h, w, h), g == 0 ? 0 : 2);
        int x = 10;
        for (const QImage& f : figures) {
            p.drawImage(QPoint(x, g * h + (h - f.height()) / 2), f);
            x += f.width() + 10;
        }
    }
    p.end();
    // Only the first 700 pixels, or the whole strip if it is narrower, are enlarged.
    const QImage left = strip.copy(0, 0, qMin(w, 700), 2 * h);
    // The zoom file is written only if the strip saved, and both saves must succeed.
    return strip.save(outFile) &&
           left.scaled(left.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .save(QString(outFile).replace(".png", "_zoom.png"));
}

// The palette as the main window shows it: at rest, pressed, armed, enlarged.
bool writePaletteGrid(const QDir& dir, const QString& outFile) {
    const char* grid[16] = {"AttackerButton", "BallButton", "CurvedArrowButton", "SelectionArrow",
                            "DefenderButton", "ConeButton", "DottedArrowButton", "SquareButton",
                            "KeeperButton",   "FlagButton", "DribbleButton",     "LineButton",
                            "NeutralButton",  "TextButton", "ShotButton",        "PressureButton"};
    // Three panels of 4 * 32 plus a 12-pixel gap, plus 2 * 32 + 30 for the two choice buttons: 514
    // by 136 pixels.
    QImage img(3 * (4 * 32 + 12) + 2 * 32 + 30, 4 * 32 + 8, QImage::Format_RGB32);
    img.fill(QColor(0xe4, 0xe4, 0xe4));
    QPainter p(&img);
    const char* suffix[3] = {"", "Down", "Toggled"};
    for (int look = 0; look < 3; ++look)
        for (int i = 0; i < 16; ++i) {
            std::string name = grid[i];
            // Look 1 appends "Down", so "BallButton" becomes "BallButtonDown". Look 2 strips a
            // trailing "Button" and appends "Toggled", so "BallButton" becomes "BallToggled" and
            // "SelectionArrow" becomes "SelectionArrowToggled". The size > 6 test keeps compare
            // inside the string.
            if (look > 0) {
                std::string base = name;
                if (look == 2 && base.size() > 6 && base.compare(base.size() - 6, 6, "Button") == 0)
                    base.resize(base.size() - 6);
                name = base + suffix[look];
                if (name == "SquareToggled") name = "PolygonToggled";
            }
            const auto id = dy::findPicture(name);
            // A name missing from the catalogue leaves its cell blank.
            if (!id) continue;
            p.drawImage(QPoint(4 + look * (4 * 32 + 12) + (i % 4) * 32, 4 + (i / 4) * 32),
                        load(dir, dy::pictureItem(*id)));
        }
    p.drawImage(QPoint(3 * (4 * 32 + 12) + 10, 4), pictureOf(dir, "PolygonChoiceButton"));
    p.drawImage(QPoint(3 * (4 * 32 + 12) + 50, 4), pictureOf(dir, "LinechoiceButton"));
    p.end();
    return img.scaled(img.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(outFile);
}

// Every cursor on white and green, enlarged, its hot spot marked in magenta.
bool writeCursorSheet(const QDir& dir, const QString& outFile) {
    QFile table(dir.filePath("Cursors/cursors.txt"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    struct Row {
        QImage image;
        QPoint hot;
    };
    std::vector<Row> rows;
    for (const QString& line : QString::fromUtf8(table.readAll()).split('\n')) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        // Only lines of exactly four fields that do not start with '#' count. Field 1 is the file,
        // fields 2 and 3 are the hot spot, and field 0 is unused.
        if (f.size() != 4 || line.startsWith('#')) continue;
        rows.push_back(
            {QImage(dir.filePath("Cursors/" + f[1])), QPoint(f[2].toInt(), f[3].toInt())});
    }
    const int z = 3, cell = 32 * z + 8;
    // Nine columns, with each cursor taking two cells stacked vertically (white over green). For
    // example, 10 cursors make 2 rows, 4 * 104 pixels high.
    QImage img(9 * cell, static_cast<int>((rows.size() + 8) / 9) * 2 * cell, QImage::Format_RGB32);
    img.fill(QColor(0x80, 0x80, 0x88));
    QPainter p(&img);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int g = 0; g < 2; ++g) {
            const QRect r(static_cast<int>(i % 9) * cell + 4,
                          static_cast<int>(i / 9) * 2 * cell + g * cell + 4, 32 * z, 32 * z);
            ground(p, r, g);
            p.drawImage(r, rows[i].image.scaled(32 * z, 32 * z, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation));
            // The hot spot becomes a 3 by 3 square at three times its offset.
            p.fillRect(QRect(r.topLeft() + rows[i].hot * z, QSize(z, z)), Qt::magenta);
        }
    p.end();
    return img.save(outFile);
}

} // namespace

// Returns false if the folder cannot be made or at the first failed sheet. The && chain skips
// every sheet after a failure.
bool writeSheets(const QString& resources, const QString& folder) {
    const QDir dir(resources);
    if (!QDir().mkpath(folder)) return false;
    for (const GroupSheet& s : kSheets)
        if (!writeGroup(dir, s, QDir(folder).filePath(s.file))) return false;
    return writeContext(dir, QDir(folder).filePath("sheet_in_context.png")) &&
           writePrintContext(dir, QDir(folder).filePath("sheet_print_context.png")) &&
           writePaletteGrid(dir, QDir(folder).filePath("sheet_palette_grid.png")) &&
           writeCursorSheet(dir, QDir(folder).filePath("sheet_cursors.png"));
}

} // namespace art
