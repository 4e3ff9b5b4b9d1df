/*
 * Maps the document's field types onto BinaryStream calls. A Str is a byte-count Long followed by
 * UTF-8 bytes, and a Colour is three Longs. Every read passes through guarded, which turns
 * EndOfStream into DocumentDamaged. Lengths and counts are checked against the bytes remaining
 * before anything is read.
 */
#include "canvas/DocumentStreams.h"

#include <algorithm>

namespace dy::doc {

void DocumentOutput::writeStr(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The length is the UTF-8 byte count, not the character count, so "é" writes 2.
    s_.writeInt32(static_cast<std::int32_t>(bytes.size()));
    s_.writeBytes(bytes);
}

void DocumentOutput::writeColour(Color c) {
    s_.writeInt32(c.red());
    s_.writeInt32(c.green());
    s_.writeInt32(c.blue());
}

// Every read goes through the stream's own check, which throws EndOfStream before it
// reads anything past the end; that is damage too.
namespace {
template <class F> auto guarded(F&& read) {
    try {
        return read();
    } catch (const EndOfStream&) {
        throw DocumentDamaged("the document ends early");
    }
}
} // namespace

std::int32_t DocumentInput::readLong() {
    return guarded([&] { return s_.readInt32(); });
}
double DocumentInput::readDouble() {
    return guarded([&] { return s_.readDouble(); });
}
std::uint8_t DocumentInput::readByte() {
    return guarded([&] { return s_.readUInt8(); });
}
bool DocumentInput::readBoolean() {
    return guarded([&] { return s_.readBoolean(); });
}

QByteArray DocumentInput::readStrBytes() {
    const std::int32_t n = readLong();
    if (n < 0) throw DocumentDamaged("a text has a negative length");
    // Checked before readBytes, so a huge length fails without an allocation.
    if (n > s_.remaining()) throw DocumentDamaged("a text runs past the end");
    return guarded([&] { return s_.readBytes(n); });
}

Color DocumentInput::readColour() {
    const std::int32_t r = readLong();
    const std::int32_t g = readLong();
    const std::int32_t b = readLong();
    // Out-of-range channels are clamped, not treated as damage: -5 becomes 0 and 300 becomes 255.
    return Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

void DocumentInput::require(qint64 bytes, const char* what) const {
    if (bytes > s_.remaining()) throw DocumentDamaged(what);
}

std::int32_t DocumentInput::readCount(qint64 recordBytes) {
    const std::int32_t n = readLong();
    if (n < 1) return 0;
    // The count is widened before multiplying so the product cannot overflow; 1000 records of 40
    // bytes need 40000 bytes left.
    require(static_cast<qint64>(n) * recordBytes, "a count is larger than the document can hold");
    return n;
}

} // namespace dy::doc
