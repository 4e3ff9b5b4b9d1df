// One running program per key: a later start hands its files to the listening one, racing
// starts end with one listener, a dead copy's name is taken over, and a peer that sends
// anything but a whole list of absolute names is dropped unanswered.
#include "platform/NativeFileNames.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <latch>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dy;

namespace {

// A unique server name per test, in the runtime folder.
QString freshName() {
    static int n = 0;
    return SingleInstance::serverName(QStringLiteral("dytest"),
                                      QStringLiteral("%1-%2").arg(::getpid()).arg(++n));
}

// A start on a thread of its own, which keeps running its event loop while it listens.
class Copy {
public:
    Copy(const QString& name, QStringList files, std::latch* ready = nullptr) {
        thread_.reset(QThread::create([this, name, files, ready] {
            SingleInstance instance(name);
            instance.setReceiver([this](const QStringList& got) {
                std::lock_guard guard(mutex_);
                received_ += got;
            });
            if (ready) ready->arrive_and_wait();
            const SingleInstance::Start start = instance.start(files);
            outcome_ = int(start);
            if (start == SingleInstance::Start::Listening) QEventLoop().exec();
        }));
        thread_->start();
    }
    ~Copy() {
        thread_->quit();
        thread_->wait();
    }
    // The start's outcome once it is known (waits up to 5 s); -1 when it never came.
    int outcome() {
        (void)QTest::qWaitFor([this] { return outcome_ >= 0; }, 5000);
        return outcome_;
    }
    QStringList received() {
        std::lock_guard guard(mutex_);
        return received_;
    }

private:
    std::unique_ptr<QThread> thread_;
    std::atomic<int> outcome_{-1};
    std::mutex mutex_;
    QStringList received_;
};

constexpr int kListening = int(SingleInstance::Start::Listening);
constexpr int kHandedOver = int(SingleInstance::Start::HandedOver);

// A local socket left at name by a process killed with SIGKILL while it listened.
void leaveNameOfKilledProcess(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) { // only system calls here: the parent has threads
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        ::listen(fd, 5) == 0;
        const char byte = ok ? 1 : 0;
        [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
        for (;;)
            ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(byte, 1);
    ASSERT_TRUE(QFileInfo::exists(name)); // the name stays behind
}

TEST(SingleInstance, ALaterStartHandsItsFilesToTheListeningOne) {
    const QString name = freshName();
    SingleInstance running(name);
    QStringList received;
    int deliveries = 0;
    running.setReceiver([&](const QStringList& files) {
        received += files;
        ++deliveries;
    });
    ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);
    EXPECT_EQ(QFileInfo(name).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // Names as the command line gives them: absolute, relative to the working folder, and
    // bytes that are no UTF-8.
    const QByteArray latin1 = QByteArray("/tmp/Eckball caf\xe9.dyx");
    const QStringList files{QStringLiteral("/tmp/drills/Corner drill.dyx"),
                            QStringLiteral("relative.dy"), fileNameFromNative(latin1)};
    {
        Copy later(name, files);
        EXPECT_EQ(later.outcome(), kHandedOver);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries == 1; }, 5000));
    }
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0], files[0]);
    EXPECT_EQ(received[1], QDir::current().absoluteFilePath(QStringLiteral("relative.dy")));
    EXPECT_EQ(nativeFileName(received[2]), latin1);

    // A start with no files only asks the running one to come forward.
    Copy bare(name, {});
    EXPECT_EQ(bare.outcome(), kHandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries == 2; }, 5000));
    EXPECT_EQ(received.size(), 3);
}

TEST(SingleInstance, TwoStartsAtOnceEndWithOneListeningAndTheOthersFilesInIt) {
    for (bool staleName : {false, true}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(
                QStringLiteral("stale %1, round %2").arg(staleName).arg(round).toStdString());
            const QString name = freshName();
            if (staleName) leaveNameOfKilledProcess(name);
            std::latch ready(2);
            Copy first(name, {QStringLiteral("/a/first.dyx")}, &ready);
            Copy second(name, {QStringLiteral("/a/second.dyx")}, &ready);
            const int a = first.outcome(), b = second.outcome();
            ASSERT_EQ(QList<int>({a, b}).count(kListening), 1) << a << " " << b;
            ASSERT_EQ(QList<int>({a, b}).count(kHandedOver), 1) << a << " " << b;
            Copy& listener = a == kListening ? first : second;
            const QString other =
                a == kListening ? QStringLiteral("/a/second.dyx") : QStringLiteral("/a/first.dyx");
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return listener.received() == QStringList{other}; }, 5000));
        }
    }
}

TEST(SingleInstance, AKilledCopysNameDoesNotBlockAStart) {
    const QString name = freshName();
    leaveNameOfKilledProcess(name);
    SingleInstance start(name);
    QStringList received;
    start.setReceiver([&](const QStringList& files) { received += files; });
    ASSERT_EQ(start.start({}), SingleInstance::Start::Listening);
    Copy later(name, {QStringLiteral("/x.dyx")});
    EXPECT_EQ(later.outcome(), kHandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == QStringList{"/x.dyx"}; }, 5000));
}

TEST(SingleInstance, APeerThatSendsAnythingButAWholeListOfNamesIsDropped) {
    const QString name = freshName();
    SingleInstance running(name);
    running.setReadTimeout(300);
    QStringList received;
    running.setReceiver([&](const QStringList& files) { received += files; });
    ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);

    const QByteArray good = SingleInstance::message({QStringLiteral("/d/a.dyx")});
    const auto header = [](quint32 length) {
        char bytes[4];
        qToBigEndian(length, bytes);
        return QByteArray("dy-open1") + QByteArray(bytes, 4);
    };
    const QByteArray tooLong(SingleInstance::kMaxName, 'n');
    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"another magic", QByteArray("dy-open2") + good.mid(8)},
        {"not this protocol", QByteArray("GET / HTTP/1.0\r\n\r\n")},
        {"length over the limit", header(SingleInstance::kMaxPayload + 1) + "/d/a.dyx"},
        {"bytes past the payload", good + "/d/b.dyx"},
        {"a relative name", header(6) + QByteArray("a.dyx\0", 6)},
        {"an empty name", header(10) + QByteArray("/d/a.dyx\0\0", 10)},
        {"a name without its end", header(8) + "/d/a.dyx"},
        {"a name over the limit", header(tooLong.size() + 2) + '/' + tooLong + '\0'},
        {"slow: half a message", good.left(good.size() / 2)},
        {"slow: header only", good.left(SingleInstance::kHeaderSize)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket peer;
        peer.connectToServer(name);
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(c.bytes);
        // Dropped: the running copy closes the connection without an answer.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 3000));
        EXPECT_EQ(peer.bytesAvailable(), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(received.isEmpty());
    }

    // The same names as one whole message are taken.
    QLocalSocket peer;
    peer.connectToServer(name);
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(good);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() > 0; }, 3000));
    EXPECT_EQ(peer.read(1), QByteArray(1, SingleInstance::kTaken));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == QStringList{"/d/a.dyx"}; }, 3000));
}

} // namespace
