#include "platform/SingleInstance.h"

#include "platform/NativeFileNames.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace dy {
namespace {

constexpr char kMagic[] = "dy-open2";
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

// True when head (the bytes read so far) can begin a message.
bool mayBegin(const QByteArray& head) {
    return QByteArray::fromRawData(kMagic, kMagicSize).startsWith(head.left(kMagicSize));
}

// The process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

QString absoluteName(const QString& file) {
    return QDir::isAbsolutePath(file) ? file : QDir::current().absoluteFilePath(file);
}

// Reads exactly n bytes, waiting up to ms for each arrival; empty when they did not come.
QByteArray readExactly(QLocalSocket& socket, qint64 n, int ms) {
    while (socket.bytesAvailable() < n)
        if (!socket.waitForReadyRead(ms)) return {};
    return socket.read(n);
}

void warn(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

HandOverReceipt::HandOverReceipt(QLocalSocket* waiting)
    : socket_(waiting), waiting_(waiting != nullptr) {}

// Gone without a word: not opened.
HandOverReceipt::~HandOverReceipt() {
    notOpened();
}

bool HandOverReceipt::withdrawn() const {
    return waiting_ && (!socket_ || socket_->state() != QLocalSocket::ConnectedState);
}

void HandOverReceipt::missed(const QString& file) {
    missed_.append(file);
}

void HandOverReceipt::opened() {
    if (!std::exchange(waiting_, false) || !socket_) return;
    if (missed_.isEmpty()) {
        socket_->putChar(SingleInstance::kTaken);
    } else {
        socket_->putChar(SingleInstance::kNotAllOpened);
        socket_->write(SingleInstance::namesWithLength(missed_));
    }
    socket_->flush();
    socket_->disconnectFromServer();
}

// The connection closes without the word.
void HandOverReceipt::notOpened() {
    if (std::exchange(waiting_, false) && socket_) socket_->abort();
}

// One connection of a later start.
struct SingleInstance::Peer : QObject {
    explicit Peer(QLocalSocket* s) : QObject(s), socket(s) {}
    QLocalSocket* socket;
    enum class Step { Message, Confirmation, Finished } step = Step::Message;
    QStringList files;
    bool reportOpened = false; // the start waits to hear that its files were opened
    QTimer deadline;

    void drop() {
        step = Step::Finished;
        deadline.stop();
        socket->abort();
        socket->deleteLater();
    }
};

bool SingleInstance::isPrivateFolder(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString SingleInstance::socketFolder(const QString& prefix) {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime)) return QDir::cleanPath(runtime);
    // The shared temporary folder: only in a folder of our own, never beside other users.
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(prefix).arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700); // one that is there is checked below
    return isPrivateFolder(own) ? own : QString();
}

QString SingleInstance::socketName(const QString& prefix, const QString& key) {
    const QString folder = socketFolder(prefix);
    if (folder.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("%1/%2-%3-%4")
        .arg(folder, prefix)
        .arg(::geteuid())
        .arg(QString::fromLatin1(hash.toHex().left(16)));
}

QByteArray SingleInstance::namesWithLength(const QStringList& files) {
    QByteArray payload;
    for (const QString& file : files) {
        payload += nativeFileName(absoluteName(file));
        payload += '\0';
    }
    char length[4];
    qToBigEndian(quint32(payload.size()), length);
    return QByteArray(length, 4) + payload;
}

QByteArray SingleInstance::message(const QStringList& files) {
    return QByteArray(kMagic, kMagicSize) + namesWithLength(files);
}

SingleInstance::SingleInstance(QString guardFile, QString socketName)
    : guard_(std::move(guardFile)), name_(std::move(socketName)) {}

SingleInstance::~SingleInstance() {
    // Closing the server removes its name; the guard goes after it.
    server_.reset();
}

SingleInstance::Start SingleInstance::start(const QStringList& files) {
    QDeadlineTimer starting(startingTimeoutMs_);
    for (;;) {
        switch (guard_.take()) {
        case GuardFile::Take::Taken:
            return listen();
        case GuardFile::Take::Failed:
            return Start::NoGuard;
        case GuardFile::Take::HeldElsewhere:
            break;
        }
        // The holder names its socket as soon as it listens; until then it is starting.
        QByteArray line;
        if (guard_.readLine(&line)) {
            if (line == kWorking) {
                // However long the work takes; its end lets go of the guard.
                starting.setRemainingTime(startingTimeoutMs_);
                QThread::msleep(50);
                continue;
            }
            if (line.isEmpty()) {
                warn(QStringLiteral("The copy that holds %1 takes no files").arg(guard_.path()));
                return Start::NoAnswer;
            }
            const QString name = fileNameFromNative(line);
            switch (QDir::isAbsolutePath(name) ? handOver(name, files) : HandOver::NotTaken) {
            case HandOver::Done:
                return Start::HandedOver;
            case HandOver::NotTaken:
                return Start::NoAnswer;
            case HandOver::NotOpened:
                return Start::NotOpened;
            case HandOver::NoListener:
                break;
            }
        }
        if (starting.hasExpired()) return Start::NoAnswer;
        QThread::msleep(50);
    }
}

QString SingleInstance::guardError() const {
    return QString::fromLocal8Bit(std::strerror(guard_.error()));
}

SingleInstance::Start SingleInstance::listen() {
    if (name_.isEmpty()) {
        warn(QStringLiteral("No folder of this user's own for the socket: later starts end"));
        guard_.writeLine({});
        return Start::Alone;
    }
    // What is left on the name is a dead copy's: the guard says none runs.
    QLocalServer::removeServer(name_);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name_)) {
        warn(QStringLiteral("Could not listen on %1: %2").arg(name_, server->errorString()));
        guard_.writeLine({});
        return Start::Alone;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::takeConnections);
    server_ = std::move(server);
    if (!guard_.writeLine(nativeFileName(name_)))
        warn(QStringLiteral("Could not write %1: later starts end").arg(guard_.path()));
    return Start::Listening;
}

SingleInstance::HandOver SingleInstance::handOver(const QString& name, const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        // No name, or a name nobody listens on (the copy is still starting); a copy too
        // busy to take the connection in time is still there.
        const QLocalSocket::LocalSocketError error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::ConnectionRefusedError)
            return HandOver::NoListener;
        return HandOver::NotTaken;
    }
    if (!peerIsThisUser(socket.socketDescriptor())) {
        warn(QStringLiteral("%1 is not this user's: nothing handed over").arg(name));
        return HandOver::NotTaken;
    }
    socket.write(message(files));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(answerTimeoutMs_)) return HandOver::NotTaken;
    if (socket.bytesAvailable() < 1 && !socket.waitForReadyRead(answerTimeoutMs_))
        return HandOver::NotTaken;
    char answer = 0;
    if (!socket.getChar(&answer) || answer != kTaken) return HandOver::NotTaken;
    // Confirmed: from here the running copy takes them. A start that gave up above never
    // gets here, and the copy forgets its message.
    if (!socket.putChar(kReportOpened) || !socket.flush()) return HandOver::NotTaken;
    // Waits as long as the copy is busy (a dialog, a gesture): what ends the wait is the word
    // that they were opened, or the copy's end.
    while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(-1)) {
    }
    const bool read = socket.getChar(&answer);
    if (read && answer == kNotAllOpened) notOpened_ = unopened(socket, files);
    socket.disconnectFromServer();
    return read && answer == kTaken ? HandOver::Done : HandOver::NotOpened;
}

// The running copy's list of the files it did not open, as the start was given them.
QStringList SingleInstance::unopened(QLocalSocket& socket, const QStringList& files) const {
    const QByteArray head = readExactly(socket, 4, answerTimeoutMs_);
    if (head.size() != 4) return {};
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length > kMaxPayload) return {};
    QStringList names;
    if (!decodeNames(readExactly(socket, length, answerTimeoutMs_), &names)) return {};
    QStringList given;
    for (const QString& file : files)
        if (names.contains(absoluteName(file))) given.append(file);
    return given;
}

void SingleInstance::takeConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Qt buffers no more than the longest message and one byte: a longer one is dropped.
        socket->setReadBufferSize(kHeaderSize + kMaxPayload + 1);
        auto* peer = new Peer(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, peer] { readFrom(peer); });
        // What came before the end was read first (readyRead).
        connect(socket, &QLocalSocket::disconnected, this, [peer] {
            if (peer->step != Peer::Step::Finished) peer->drop();
            peer->socket->deleteLater();
        });
        peer->deadline.setSingleShot(true);
        connect(&peer->deadline, &QTimer::timeout, this, [peer] {
            // What the peer sent while this copy was too busy to read still counts.
            if (peer->socket->state() == QLocalSocket::ConnectedState)
                peer->socket->waitForReadyRead(0);
            if (peer->step != Peer::Step::Finished) peer->drop();
        });
        peer->deadline.start(readTimeoutMs_);
        if (socket->bytesAvailable() > 0) readFrom(peer);
    }
}

void SingleInstance::readFrom(Peer* peer) {
    QLocalSocket* socket = peer->socket;
    switch (peer->step) {
    case Peer::Step::Finished:
        return;
    case Peer::Step::Confirmation: {
        const qint64 have = socket->bytesAvailable();
        if (have < 1) return;
        char confirmed = 0;
        if (have > 1 || !socket->getChar(&confirmed) ||
            (confirmed != kTaken && confirmed != kReportOpened))
            return peer->drop();
        peer->reportOpened = confirmed == kReportOpened;
        break;
    }
    case Peer::Step::Message: {
        const qint64 have = socket->bytesAvailable();
        const QByteArray head = socket->peek(kHeaderSize);
        if (!mayBegin(head)) return peer->drop();
        if (have < kHeaderSize) return;
        const quint32 length = qFromBigEndian<quint32>(head.constData() + kMagicSize);
        if (length > kMaxPayload || have > kHeaderSize + qint64(length)) return peer->drop();
        if (have < kHeaderSize + qint64(length)) return;
        if (!decodeNames(socket->readAll().mid(kHeaderSize), &peer->files)) return peer->drop();
        // Answered at once, whatever the program is doing: the files wait in the receiver.
        socket->putChar(kTaken);
        socket->flush();
        peer->step = Peer::Step::Confirmation;
        peer->deadline.start(readTimeoutMs_);
        return;
    }
    }
    peer->step = Peer::Step::Finished;
    peer->deadline.stop();
    auto receipt = std::make_shared<HandOverReceipt>(peer->reportOpened ? socket : nullptr);
    if (!peer->reportOpened) socket->disconnectFromServer();
    // Out of the socket's signal: what the receiver does may run a dialog.
    QTimer::singleShot(0, this, [this, files = peer->files, receipt] {
        if (receiver_) receiver_(files, receipt);
    });
}

} // namespace dy
