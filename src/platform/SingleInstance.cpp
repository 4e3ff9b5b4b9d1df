#include "platform/SingleInstance.h"

#include "platform/NativeFileNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <unistd.h>

namespace dy {
namespace {

constexpr char kMagic[] = "dy-open1";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
static_assert(kMagicSize + 4 == SingleInstance::kHeaderSize);

// The names of a whole payload; false when any of them may not be handed over.
bool decodeNames(const QByteArray& payload, QStringList* files) {
    if (payload.isEmpty()) return true;
    if (!payload.endsWith('\0')) return false;
    for (const QByteArray& name : payload.chopped(1).split('\0')) {
        if (!name.startsWith('/') || name.size() > SingleInstance::kMaxName) return false;
        files->append(fileNameFromNative(name));
    }
    return true;
}

void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

void warn(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

QString SingleInstance::serverName(const QString& prefix, const QString& key) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("%1/%2-%3-%4")
        .arg(folder, prefix)
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.toHex().left(16)));
}

QByteArray SingleInstance::message(const QStringList& files) {
    QByteArray payload;
    for (const QString& file : files) {
        payload += nativeFileName(
            QDir::isAbsolutePath(file) ? file : QDir::current().absoluteFilePath(file));
        payload += '\0';
    }
    QByteArray out(kMagic, kMagicSize);
    char length[4];
    qToBigEndian(quint32(payload.size()), length);
    out.append(length, 4);
    return out + payload;
}

SingleInstance::SingleInstance(QString serverName) : name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() {
    // Closing the server removes its name.
    server_.reset();
}

SingleInstance::Start SingleInstance::start(const QStringList& files) {
    // A start that waits here lets the one before it hand over (answer included) first.
    QLockFile lock(name_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kConnectTimeoutMs + kAnswerTimeoutMs + 2000)) {
        warn(QStringLiteral("Could not lock %1").arg(lock.fileName()));
        return lock.error() == QLockFile::LockFailedError ? Start::NoAnswer : Start::Alone;
    }
    Start outcome = Start::NoAnswer;
    if (connectAndHandOver(files, &outcome)) return outcome;

    // Nothing answers on the name: what is left there is a dead copy's.
    QLocalServer::removeServer(name_);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name_)) {
        warn(QStringLiteral("Could not listen on %1: %2").arg(name_, server->errorString()));
        return Start::Alone;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::takeConnections);
    server_ = std::move(server);
    return Start::Listening;
}

// False when no copy answers the connection; else the outcome of the hand-over.
bool SingleInstance::connectAndHandOver(const QStringList& files, Start* outcome) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        // No name, or a name nobody listens on; a copy too busy to take the connection in
        // time is still there.
        const QLocalSocket::LocalSocketError error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::ConnectionRefusedError)
            return false;
        *outcome = Start::NoAnswer;
        return true;
    }
    *outcome = Start::NoAnswer;
    socket.write(message(files));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) return true;
    if (socket.bytesAvailable() < 1 && !socket.waitForReadyRead(kAnswerTimeoutMs)) return true;
    char answer = 0;
    if (socket.getChar(&answer) && answer == kTaken) *outcome = Start::HandedOver;
    return true;
}

void SingleInstance::takeConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Qt buffers no more than the longest message and one byte: a longer one is dropped.
        socket->setReadBufferSize(kHeaderSize + kMaxPayload + 1);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QTimer::singleShot(readTimeoutMs_, socket, [socket] { drop(socket); });
        if (socket->bytesAvailable() > 0) readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket) {
    const qint64 have = socket->bytesAvailable();
    const QByteArray head = socket->peek(kHeaderSize);
    if (!QByteArray::fromRawData(kMagic, kMagicSize).startsWith(head.left(kMagicSize)))
        return drop(socket);
    if (have < kHeaderSize) return;
    const quint32 length = qFromBigEndian<quint32>(head.constData() + kMagicSize);
    if (length > kMaxPayload || have > kHeaderSize + qint64(length)) return drop(socket);
    if (have < kHeaderSize + qint64(length)) return;

    QStringList files;
    if (!decodeNames(socket->readAll().mid(kHeaderSize), &files)) return drop(socket);
    socket->putChar(kTaken);
    socket->disconnectFromServer();
    // Out of the socket's signal: what the receiver does may run a dialog.
    QTimer::singleShot(0, this, [this, files] {
        if (receiver_) receiver_(files);
    });
}

} // namespace dy
