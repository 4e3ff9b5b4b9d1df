#pragma once
// A big-endian binary stream over a file or a memory block (QByteArray).
// Reads past the end throw EndOfStream, so callers can check lengths up front with
// remaining() and still never read garbage.
//
// Memory blocks are read and written in place. A device opened for reading only is read in
// chunks, its length taken once when the stream is made (asking a file for its size costs a
// system call); any other device is read and written through the device itself.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace dy {

class EndOfStream : public std::runtime_error {
public:
    EndOfStream() : std::runtime_error("end of stream") {}
};

class BinaryStream {
public:
    // Over a device that is already open; the stream does not own it. Of a device opened for
    // reading only, bytes past the length it had when the stream was made are not read, and
    // one that ends early ends the stream.
    explicit BinaryStream(QIODevice* device);
    // Reading a memory block (copied).
    explicit BinaryStream(const QByteArray& block);
    // Writing into a memory block held by the stream (see data()).
    BinaryStream();
    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    qint64 position() const;
    qint64 length() const;
    qint64 remaining() const { return length() - position(); }
    bool atEnd() const { return remaining() <= 0; }
    bool seek(qint64 pos);

    std::uint8_t readUInt8();
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    double readDouble();
    bool readBoolean();             // one byte, non-zero is true
    QByteArray readBytes(qint64 n); // exactly n bytes
    QString readUtf8(qint64 n);     // n bytes of UTF-8

    void writeUInt8(std::uint8_t v);
    void writeInt16(std::int16_t v);
    void writeInt32(std::int32_t v);
    void writeUInt32(std::uint32_t v);
    void writeDouble(double v);
    void writeBoolean(bool v); // 1 or 0
    void writeBytes(const QByteArray& bytes);

    // False once any write failed.
    bool ok() const { return ok_; }

    // The memory block of a stream made by the default constructor.
    QByteArray data() const;

private:
    void write(const char* p, qint64 n);
    void read(char* p, qint64 n);
    void readFromDevice(char* p, qint64 n);

    QIODevice* dev_ = nullptr;
    bool ok_ = true;
    // Buffered (a memory block, or a read-only device read in chunks): block_ holds the
    // stream's bytes from position blockStart_ on (the whole block, or the chunk of the device
    // read last) and at_ is the next one. Otherwise the device is read and written directly.
    bool buffered_ = false;
    bool writable_ = false; // a memory block of the default constructor
    QByteArray block_;
    qint64 blockStart_ = 0;
    qint64 at_ = 0;
    qint64 length_ = 0;
};

} // namespace dy
