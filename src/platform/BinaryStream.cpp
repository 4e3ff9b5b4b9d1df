#include "platform/BinaryStream.h"

#include <QBuffer>
#include <QtEndian>
#include <cstring>

namespace dy {

BinaryStream::BinaryStream(QIODevice* device) : dev_(device) {}

BinaryStream::BinaryStream(const QByteArray& block)
    : ownedData_(std::make_unique<QByteArray>(block)) {
    auto buf = std::make_unique<QBuffer>(ownedData_.get());
    buf->open(QIODevice::ReadOnly);
    dev_ = buf.get();
    ownedDevice_ = std::move(buf);
}

BinaryStream::BinaryStream() : ownedData_(std::make_unique<QByteArray>()) {
    auto buf = std::make_unique<QBuffer>(ownedData_.get());
    buf->open(QIODevice::ReadWrite);
    dev_ = buf.get();
    ownedDevice_ = std::move(buf);
}

BinaryStream::~BinaryStream() = default;

qint64 BinaryStream::position() const {
    return dev_ ? dev_->pos() : 0;
}
qint64 BinaryStream::length() const {
    return dev_ ? dev_->size() : 0;
}
bool BinaryStream::seek(qint64 pos) {
    return dev_ && dev_->seek(pos);
}

QByteArray BinaryStream::data() const {
    return ownedData_ ? *ownedData_ : QByteArray();
}

void BinaryStream::read(char* p, qint64 n) {
    if (n < 0 || !dev_ || remaining() < n) throw EndOfStream();
    if (dev_->read(p, n) != n) throw EndOfStream();
}

void BinaryStream::write(const char* p, qint64 n) {
    if (!dev_ || dev_->write(p, n) != n) ok_ = false;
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
    const quint64 bits = qFromBigEndian<quint64>(b);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

bool BinaryStream::readBoolean() {
    return readUInt8() != 0;
}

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
