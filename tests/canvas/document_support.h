#pragma once
// Helpers of the document tests: a recording host, a byte builder that spells documents
// out field by field (independent of the writer), and a drawing with every kind.
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "platform/ScriptedUiServices.h"
#include "platform/UiServices.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace dy::test {

class RecordingDocumentHost : public DocumentHost {
public:
    QStringList titles;
    void setWindowTitle(const QString& title) override { titles << title; }
};

// Scripted user services for the life of the object.
class ScopedScriptedUi {
public:
    ScopedScriptedUi()
        : ui_(std::make_shared<ScriptedUiServices>()), previous_(installUiServices(ui_)) {}
    ~ScopedScriptedUi() { installUiServices(previous_); }
    ScriptedUiServices* operator->() const { return ui_.get(); }

private:
    std::shared_ptr<ScriptedUiServices> ui_;
    std::shared_ptr<UiServices> previous_;
};

// Big-endian fields, appended one by one.
class Bytes {
public:
    Bytes& L(std::int32_t v) {
        char b[4];
        qToBigEndian<qint32>(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes& D(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToBigEndian<quint64>(bits, b);
        data.append(b, 8);
        return *this;
    }
    Bytes& B(bool v) { return byte(v ? 1 : 0); }
    Bytes& byte(unsigned char v) {
        data.append(static_cast<char>(v));
        return *this;
    }
    Bytes& S(const QByteArray& utf8) {
        L(static_cast<std::int32_t>(utf8.size()));
        data.append(utf8);
        return *this;
    }
    Bytes& C(int r, int g, int b) { return L(r).L(g).L(b); }
    // The common part after the kind, with the values of fillCommon() below.
    Bytes& common(int left = 10, int top = 20, int width = 30, int height = 40);

    QByteArray data;
};

// Sets the common fields to the values that Bytes::common() spells out.
void fillCommon(shapeClass& o);

// Appends to the canvas one object of every kind 0..22, a plain object, two nested groups
// and two marker lists, each field set to a value other than its default.
void buildEveryKindDrawing(drawCanvasClass& canvas);

doc::ObjectMaker plainMaker();

} // namespace dy::test
