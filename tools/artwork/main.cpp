// The artwork generator: draws every picture of the catalogue, the cursors, the chime and
// the help text into a Resources folder.
//   drillyard_artwork <resources folder> [--sheets <folder>]
// --sheets also writes contact sheets of every group, for looking the artwork over.
#include "Groups.h"
#include "Sheets.h"

#include "assets/AssetFiles.h"
#include "assets/PictureCatalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <map>

namespace {

// Returns 1, so that each check in main can end the program with return fail(...).
int fail(const QString& message) {
    std::fprintf(stderr, "drillyard_artwork: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // This defaults to offscreen rendering, so no display is needed, while an explicit
    // QT_QPA_PLATFORM setting is kept; it has to be set before the application object exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments include the program name: 2 means the folder alone, and 4 needs --sheets in
    // third place.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheets"))
        return fail("usage: drillyard_artwork <resources folder> [--sheets <folder>]");
    const QDir out(args[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) return fail("cannot create " + out.path());

    try {
        art::Rules rules;
        art::addWindowArt(rules);
        art::addPitchArt(rules);
        art::addScreenFigureArt(rules);
        art::addPrintFigureArt(rules);
        art::addPaletteArt(rules);
        art::addPanelArt(rules);
        // These pointers point into rules, which is not changed after this point, so they stay
        // valid through the loop below.
        std::map<std::string, const art::Rule*> byName;
        for (const art::Rule& r : rules)
            if (!byName.emplace(r.name, &r).second)
                return fail(QString("two rules draw %1").arg(r.name.c_str()));
        // Duplicates are rejected above, so this compares the number of distinct rule names with
        // the catalogue's picture count.
        if (byName.size() != dy::kPictureCount)
            return fail(
                QString("%1 rules for %2 pictures").arg(byName.size()).arg(dy::kPictureCount));

        for (const dy::PictureItem& item : dy::kPictureCatalogue) {
            const auto found = byName.find(item.name);
            if (found == byName.end()) return fail(QString("nothing draws %1").arg(item.name));
            // The output kind is applied before the size check, so the check covers the finished
            // picture.
            const QImage image = art::finish(found->second->draw(), found->second->output);
            if (image.width() != item.width || image.height() != item.height)
                return fail(QString("%1 is %2 x %3, the catalogue says %4 x %5")
                                .arg(item.name)
                                .arg(image.width())
                                .arg(image.height())
                                .arg(item.width)
                                .arg(item.height));
            if (!image.save(out.filePath(QString::fromUtf8(item.file)), "PNG"))
                return fail(QString("cannot write %1").arg(item.file));
        }
        // The cursors, chime and help are written after the pictures; the first failure stops the
        // run, and files already written remain.
        if (!art::writeCursors(out.path())) return fail("cannot write the cursors");
        if (!art::writeSound(out.filePath(dy::kSoundFile))) return fail("cannot write the sound");
        if (!art::writeHelp(out.filePath(dy::kHelpFile))) return fail("cannot write the help");
        // The sheets are built from the output folder, so they come after everything else is
        // written.
        if (args.size() == 4 && !art::writeSheets(out.path(), args[3]))
            return fail("cannot write the contact sheets");
    } catch (const std::exception& e) {
        // Exceptions from drawing, such as a key hint that does not fit, end the run with their
        // message.
        return fail(e.what());
    }
    return 0;
}
