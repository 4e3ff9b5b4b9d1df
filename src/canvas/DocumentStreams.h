#pragma once
// The drawing document's field types over a big-endian binary stream. Reading checks every
// count and length against the bytes that remain, so a damaged document ends in
// DocumentDamaged, never in a huge allocation or a long loop.
#include "platform/BinaryStream.h"
#include "platform/Color.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace dy::doc {

// The bytes are no complete, valid drawing document.
class DocumentDamaged : public std::runtime_error {
public:
    explicit DocumentDamaged(const char* what) : std::runtime_error(what) {}
};

class DocumentOutput {
public:
    explicit DocumentOutput(BinaryStream& stream) : s_(stream) {}
    void writeLong(std::int32_t v) { s_.writeInt32(v); }
    void writeDouble(double v) { s_.writeDouble(v); }
    void writeByte(std::uint8_t v) { s_.writeUInt8(v); }
    void writeBoolean(bool v) { s_.writeBoolean(v); }
    void writeStr(const QString& text);
    void writeColour(Color c);
    bool ok() const { return s_.ok(); }

private:
    BinaryStream& s_;
};

class DocumentInput {
public:
    explicit DocumentInput(BinaryStream& stream) : s_(stream) {}
    std::int32_t readLong();
    double readDouble();
    std::uint8_t readByte();
    bool readBoolean();
    // A Str's bytes, unconverted; a negative length or one beyond the bytes left is damage.
    QByteArray readStrBytes();
    QString readStr() { return QString::fromUtf8(readStrBytes()); }
    Color readColour();
    // A Long count of records that take at least recordBytes each. A count below 1 gives
    // 0 (nothing follows); a count that the bytes left cannot hold is damage.
    std::int32_t readCount(qint64 recordBytes);
    qint64 remaining() const { return s_.remaining(); }
    // Damage unless at least this many bytes remain.
    void require(qint64 bytes, const char* what) const;

private:
    BinaryStream& s_;
};

} // namespace dy::doc
