#include "canvas/DocumentFile.h"

#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "platform/BinaryStream.h"
#include "platform/Failures.h"
#include "platform/NativeFileNames.h"
#include "platform/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dy {

namespace {

void complain(const char* text) {
    ui().beep();
    ui().messageBox(QString::fromUtf8(text));
}

// The message, then the file it is about on a line of its own.
void complainAbout(const char* text, const QString& path) {
    ui().beep();
    ui().messageBox(QString::fromUtf8(text) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

// The drawing as its file now holds it, for isUnchangedEmptyDrawing: only an empty one is
// kept (an empty drawing encodes in a few bytes). bytes: the encoding, when it is at hand.
void rememberAsBound(drawCanvasClass& canvas, const QByteArray* bytes = nullptr) {
    canvas.boundEmptyDrawing.clear();
    if (canvas.objectCount() != 0) return;
    try {
        canvas.boundEmptyDrawing = bytes ? *bytes : doc::documentBytes(canvas);
    } catch (const std::exception&) {
        // Not known: the drawing counts as changed.
    }
}

} // namespace

bool saveFile(drawCanvasClass& canvas) {
    if (canvas.theDocument.isEmpty()) return false;
    // The whole document is made before the file is touched; writeFileSafely then puts it
    // beside the file and renames it over the file only when it is on disk. A drawing opened
    // through a name that is not valid UTF-8 is written back through the same bytes.
    QByteArray bytes;
    try {
        bytes = doc::documentBytes(canvas);
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QStringLiteral("savefile"), f.kind()));
        return false;
    } catch (const std::exception&) {
        complain(kCouldNotSaveMessage);
        return false;
    }
    switch (writeFileSafely(canvas.theDocument, bytes)) {
    case SafeWrite::Written:
        rememberAsBound(canvas, &bytes);
        return true;
    case SafeWrite::NotCreated:
        complain(kCouldNotCreateMessage);
        return false;
    case SafeWrite::NotWritten:
        break;
    }
    complain(kCouldNotSaveMessage);
    return false;
}

bool saveFileAs(drawCanvasClass& canvas, const QString& path) {
    if (path.isEmpty()) return false;
    const QString previous = canvas.theDocument;
    canvas.theDocument = path;
    if (saveFile(canvas)) return true;
    canvas.theDocument = previous;
    return false;
}

bool loadFile(drawCanvasClass& canvas, const QString& path, DocumentHost& host,
              ReadFailures failures) {
    if (path.isEmpty()) return false;
    const auto report = [&](const char* text) {
        if (failures == ReadFailures::Shown) complainAbout(text, path);
    };
    // Only a regular file is read: a folder, a pipe or a device is no document. A name that is
    // not valid UTF-8 is opened through the bytes it came with.
    QFile file;
    if (!openForReading(file, path)) {
        report(kCouldNotOpenMessage);
        return false;
    }
    BinaryStream stream(&file);
    std::optional<doc::DocumentContent> content =
        doc::parseDocument(stream, doc::canvasObjectMaker(canvas));
    file.close();
    if (!content) {
        report(kDamagedMessage);
        return false;
    }
    doc::installDocument(canvas, std::move(*content));
    canvas.theDocument = path;
    rememberAsBound(canvas);
    host.setWindowTitle(QFileInfo(path).fileName());
    canvas.redraw();
    return true;
}

bool isUnchangedEmptyDrawing(const drawCanvasClass& canvas) {
    return canvas.objectCount() == 0 && !canvas.boundEmptyDrawing.isEmpty() &&
           doc::documentBytes(canvas) == canvas.boundEmptyDrawing;
}

} // namespace dy
