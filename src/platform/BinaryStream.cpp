/*
 * Reads and writes big-endian integers, doubles and byte runs over one of three backings: a memory
 * block read or grown in place, a read-only device pulled in 64 KiB chunks, or any other device
 * used directly. Each typed call goes through read() or write(). read() serves bytes from block_
 * when they are held, and otherwise falls to readFromDevice() to refill it. When buffered_, the
 * position is always blockStart_ + at_. A read past the length throws EndOfStream; a failed write
 * only clears ok_.
 */
#include "platform/BinaryStream.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace dy {

namespace {
// How much of a read-only device is held in memory at a time.
constexpr qint64 kChunkBytes = 64 * 1024;
} // namespace

// block_ starts empty at the device's current position, so the first read goes to
// readFromDevice().
BinaryStream::BinaryStream(QIODevice* device) : dev_(device) {
    if (dev_ && dev_->isReadable() && !dev_->isWritable()) {
        buffered_ = true;
        blockStart_ = dev_->pos();
        length_ = dev_->size();
    }
}

BinaryStream::BinaryStream(const QByteArray& block)
    : buffered_(true), block_(block), length_(block.size()) {}

BinaryStream::BinaryStream() : buffered_(true), writable_(true) {}

BinaryStream::~BinaryStream() = default;

qint64 BinaryStream::position() const {
    if (buffered_) return blockStart_ + at_;
    return dev_ ? dev_->pos() : 0;
}
qint64 BinaryStream::length() const {
    if (buffered_) return length_;
    return dev_ ? dev_->size() : 0;
}
bool BinaryStream::seek(qint64 pos) {
    if (!buffered_) return dev_ && dev_->seek(pos);
    if (pos < 0 || pos > length_) return false;
    // For a memory block, blockStart_ is 0 and block_ spans length_, so every valid pos is handled
    // here by moving at_ alone.
    if (pos >= blockStart_ && pos <= blockStart_ + block_.size()) {
        at_ = pos - blockStart_;
        return true;
    }
    // Outside the chunk of a device: reading goes on from there.
    if (!dev_->seek(pos)) return false;
    block_.resize(0); // the buffer is kept for the next chunk
    // With the block empty, the next read refills from the device at pos.
    blockStart_ = pos;
    at_ = 0;
    return true;
}

QByteArray BinaryStream::data() const {
    // Only a stream made by the default constructor has a block to give.
    if (!writable_) return QByteArray();
    // Without the room kept for writing (blocks are kept, by the undo history).
    if (block_.capacity() - block_.size() > block_.size() / 8 + 64)
        return QByteArray(block_.constData(), block_.size());
    // Example: 8000 bytes in a capacity of 16384 leave 8384 spare, more than 1064, so a trimmed
    // copy is returned above; at a capacity of 9000, the 1000 spare is kept.
    return block_;
}

void BinaryStream::read(char* p, qint64 n) {
    // Fast path: every requested byte is already in block_.
    if (buffered_ && n >= 0 && n <= block_.size() - at_) {
        std::memcpy(p, block_.constData() + at_, std::size_t(n));
        at_ += n;
        return;
    }
    // This checks against the whole stream length, so readFromDevice() runs only when length_ says
    // enough bytes remain.
    if (n < 0 || remaining() < n) throw EndOfStream();
    if (!buffered_) {
        if (!dev_ || dev_->read(p, n) != n) throw EndOfStream();
        return;
    }
    readFromDevice(p, n);
}

// The rest of the chunk, then the device: a long read straight into p, a short one through
// the next chunk.
void BinaryStream::readFromDevice(char* p, qint64 n) {
    if (!dev_) throw EndOfStream();
    const qint64 held = block_.size() - at_;
    std::memcpy(p, block_.constData() + at_, std::size_t(held));
    p += held;
    n -= held;
    // blockStart_ moves past the consumed chunk, so the position stays blockStart_ + at_.
    blockStart_ += block_.size();
    block_.resize(0); // the buffer is kept for the next chunk
    at_ = 0;
    // Example: 100 KiB wanted after 10 held bytes; the rest goes straight into p, block_ stays
    // empty and blockStart_ advances by what was read.
    if (n >= kChunkBytes) {
        const qint64 got = dev_->read(p, n);
        if (got > 0) blockStart_ += got;
        if (got != n) throw EndOfStream();
        return;
    }
    // Since remaining() is at least n, the chunk covers n. Example: length 100000 with blockStart_
    // 98000 gives a 2000-byte chunk.
    block_.resize(qsizetype(std::min(kChunkBytes, length_ - blockStart_)));
    const qint64 got = dev_->read(block_.data(), block_.size());
    block_.resize(qsizetype(std::max<qint64>(got, 0)));
    if (got < n) throw EndOfStream(); // the device ended early
    std::memcpy(p, block_.constData(), std::size_t(n));
    at_ = n;
}

void BinaryStream::write(const char* p, qint64 n) {
    if (!buffered_) {
        if (!dev_ || dev_->write(p, n) != n) ok_ = false;
        return;
    }
    if (!writable_ || n < 0) {
        ok_ = false;
        return;
    }
    // Appending at the end. Example: capacity 0 and a 4-byte write reserve max(0, 4100) = 4100
    // bytes.
    if (at_ == block_.size()) {
        // Room for many more fields at once: appending alone grows the block in small steps.
        if (block_.capacity() - block_.size() < n)
            block_.reserve(std::max<qsizetype>(2 * block_.capacity(), block_.size() + n + 4096));
        block_.append(p, qsizetype(n));
    } else {
        // After a seek back, the bytes are overwritten and the block grows only if the write runs
        // past its end.
        if (at_ + n > block_.size()) block_.resize(qsizetype(at_ + n));
        std::memcpy(block_.data() + at_, p, std::size_t(n));
    }
    at_ += n;
    // A write inside the block leaves the length unchanged.
    length_ = block_.size();
}
std::uint8_t BinaryStream::readUInt8() {
    char c;
    read(&c, 1);
    return static_cast<std::uint8_t>(c);
}

std::int16_t BinaryStream::readInt16() {
    uchar b[2];
    read(reinterpret_cast<char*>(b), 2);
    return qFromBigEndian<qint16>(b);
}

std::int32_t BinaryStream::readInt32() {
    uchar b[4];
    read(reinterpret_cast<char*>(b), 4);
    return qFromBigEndian<qint32>(b);
}

std::uint32_t BinaryStream::readUInt32() {
    uchar b[4];
    read(reinterpret_cast<char*>(b), 4);
    return qFromBigEndian<quint32>(b);
}

double BinaryStream::readDouble() {
    uchar b[8];
    read(reinterpret_cast<char*>(b), 8);
    // The eight bytes are the IEEE bits in big-endian order; memcpy moves them into the double
    // unchanged.
    const quint64 bits = qFromBigEndian<quint64>(b);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

bool BinaryStream::readBoolean() {
    return readUInt8() != 0;
}

// This is checked before allocating, so an n longer than what is left throws without a large
// buffer being made.
QByteArray BinaryStream::readBytes(qint64 n) {
    if (n < 0 || remaining() < n) throw EndOfStream();
    QByteArray out(static_cast<qsizetype>(n), Qt::Uninitialized);
    if (n > 0) read(out.data(), n);
    return out;
}

QString BinaryStream::readUtf8(qint64 n) {
    return QString::fromUtf8(readBytes(n));
}

void BinaryStream::writeUInt8(std::uint8_t v) {
    const char c = static_cast<char>(v);
    write(&c, 1);
}

void BinaryStream::writeInt16(std::int16_t v) {
    uchar b[2];
    qToBigEndian<qint16>(v, b);
    write(reinterpret_cast<const char*>(b), 2);
}

void BinaryStream::writeInt32(std::int32_t v) {
    uchar b[4];
    qToBigEndian<qint32>(v, b);
    write(reinterpret_cast<const char*>(b), 4);
}

void BinaryStream::writeUInt32(std::uint32_t v) {
    uchar b[4];
    qToBigEndian<quint32>(v, b);
    write(reinterpret_cast<const char*>(b), 4);
}

void BinaryStream::writeDouble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    uchar b[8];
    qToBigEndian<quint64>(bits, b);
    write(reinterpret_cast<const char*>(b), 8);
}

void BinaryStream::writeBoolean(bool v) {
    writeUInt8(v ? 1 : 0);
}

void BinaryStream::writeBytes(const QByteArray& bytes) {
    write(bytes.constData(), bytes.size());
}

} // namespace dy
