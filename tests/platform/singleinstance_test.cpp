// One running program per guard file: a later start hands its files to the holder, racing
// starts end with one holder, a killed copy's guard and name are taken over, starts with
// their sockets in different folders meet at the guard, a start that gives up leaves nothing
// to open, a peer that sends anything but a whole, confirmed list of absolute names is
// dropped, sockets go only into a folder of this user's own, and files go only to a
// listener run by this user.
#include "platform/GuardFile.h"
#include "platform/NativeFileNames.h"
#include "platform/SingleInstance.h"
#include "support/EnvGuard.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <latch>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dy;

namespace singleinstance_test {

constexpr int kListening = int(SingleInstance::Start::Listening);
constexpr int kHandedOver = int(SingleInstance::Start::HandedOver);
constexpr int kNoAnswer = int(SingleInstance::Start::NoAnswer);

// A guard file and private socket folders in a temporary folder of the test's own.
class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
    }
    QString guard() const { return dir.filePath(QStringLiteral("guard.lock")); }
    // A socket name in a folder of its own (two starts with different runtime folders).
    QString socketIn(const QString& folder) const {
        QDir(dir.path()).mkdir(folder);
        return dir.filePath(folder + QStringLiteral("/dytest"));
    }
};

// A start on a thread of its own, which keeps running its event loop while it listens.
class Copy {
public:
    Copy(const QString& guard, const QString& name, QStringList files, std::latch* ready = nullptr,
         int answerTimeoutMs = SingleInstance::kAnswerTimeoutMs) {
        thread_.reset(QThread::create([=, this] {
            SingleInstance instance(guard, name);
            instance.setAnswerTimeout(answerTimeoutMs);
            instance.setReceiver([this](const QStringList& got, const HandOverReceiptPtr& r) {
                {
                    std::lock_guard lock(mutex_);
                    received_ += got;
                }
                r->opened();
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
    // The start's outcome once it is known (waits up to 15 s); -1 when it never came.
    int outcome() {
        (void)QTest::qWaitFor([this] { return outcome_ >= 0; }, 15000);
        return outcome_;
    }
    QStringList received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    std::unique_ptr<QThread> thread_;
    std::atomic<int> outcome_{-1};
    std::mutex mutex_;
    QStringList received_;
};

// A child process (only system calls in it: the parent has threads) that takes the guard,
// writes the socket's name into it and listens there, running as user uid when given.
// Reports through a pipe once it listens; on request it accepts one connection and
// reports how many bytes came.
class ChildCopy {
public:
    ChildCopy(const QString& guard, const QString& name, uid_t uid = uid_t(-1)) {
        const QByteArray guardPath = QFile::encodeName(guard);
        const QByteArray path = QFile::encodeName(name);
        const QByteArray line = path + '\n';
        int ready[2], report[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(report), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int g = ::open(guardPath.constData(), O_RDWR | O_CREAT, 0600);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            bool ok = g >= 0 && ::flock(g, LOCK_EX | LOCK_NB) == 0 && ::ftruncate(g, 0) == 0 &&
                      ::write(g, line.constData(), std::size_t(line.size())) == line.size() &&
                      ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (ok && uid != uid_t(-1)) ok = ::setuid(uid) == 0;
            ok = ok && ::listen(fd, 5) == 0;
            const char byte = ok ? 1 : 0;
            [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 10000) == 1) {
                const int peer = ::accept(fd, nullptr, nullptr);
                char bytes[64];
                char got = 0;
                pollfd in{peer, POLLIN, 0};
                while (::poll(&in, 1, 1000) == 1) {
                    const ssize_t r = ::read(peer, bytes, sizeof bytes);
                    if (r <= 0) break;
                    got = char(got + r);
                }
                [[maybe_unused]] auto m = ::write(report[1], &got, 1);
            }
            for (;;)
                ::pause();
        }
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        EXPECT_EQ(byte, 1);
        report_ = report[0];
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(report[1]);
    }
    ~ChildCopy() {
        kill();
        ::close(report_);
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    // How many bytes the accepted connection brought; -1 when none was accepted.
    int bytesReceived() {
        char got = 0;
        return ::read(report_, &got, 1) == 1 ? int(got) : -1;
    }

private:
    pid_t pid_ = 0;
    int report_ = -1;
};

QByteArray guardLine(const QString& guard) {
    QFile f(guard);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SingleInstanceTest, ALaterStartHandsItsFilesToTheListeningOne) {
    const QString name = socketIn(QStringLiteral("a"));
    SingleInstance running(guard(), name);
    QStringList received;
    int deliveries = 0;
    running.setReceiver([&](const QStringList& files, const HandOverReceiptPtr& r) {
        received += files;
        ++deliveries;
        r->opened();
    });
    ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);
    EXPECT_TRUE(running.holdsGuard());
    EXPECT_EQ(guardLine(guard()), QFile::encodeName(name) + '\n');
    EXPECT_EQ(QFileInfo(name).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // Names as the command line gives them: absolute, relative to the working folder, and
    // bytes that are no UTF-8. The later start's own socket name is not used.
    const QByteArray latin1 = QByteArray("/tmp/Eckball caf\xe9.dyx");
    const QStringList files{QStringLiteral("/tmp/drills/Corner drill.dyx"),
                            QStringLiteral("relative.dy"), fileNameFromNative(latin1)};
    {
        Copy later(guard(), socketIn(QStringLiteral("b")), files);
        EXPECT_EQ(later.outcome(), kHandedOver);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries == 1; }, 5000));
    }
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0], files[0]);
    EXPECT_EQ(received[1], QDir::current().absoluteFilePath(QStringLiteral("relative.dy")));
    EXPECT_EQ(nativeFileName(received[2]), latin1);

    // A start with no files only asks the running one to come forward; one without a socket
    // folder of its own hands over all the same.
    Copy bare(guard(), QString(), {});
    EXPECT_EQ(bare.outcome(), kHandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries == 2; }, 5000));
    EXPECT_EQ(received.size(), 3);
}

TEST_F(SingleInstanceTest, TwoStartsAtOnceEndWithOneListeningAndTheOthersFilesInIt) {
    for (bool killedCopy : {false, true}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(QStringLiteral("killed copy %1, round %2")
                             .arg(killedCopy)
                             .arg(round)
                             .toStdString());
            const QString guardFile =
                dir.filePath(QStringLiteral("guard-%1-%2").arg(killedCopy).arg(round));
            const QString first = socketIn(QStringLiteral("f%1%2").arg(killedCopy).arg(round));
            const QString second = socketIn(QStringLiteral("s%1%2").arg(killedCopy).arg(round));
            if (killedCopy) ChildCopy(guardFile, first).kill(); // leaves its guard line and name
            std::latch ready(2);
            Copy a(guardFile, first, {QStringLiteral("/a/first.dyx")}, &ready);
            Copy b(guardFile, second, {QStringLiteral("/a/second.dyx")}, &ready);
            const int x = a.outcome(), y = b.outcome();
            ASSERT_EQ(QList<int>({x, y}).count(kListening), 1) << x << " " << y;
            ASSERT_EQ(QList<int>({x, y}).count(kHandedOver), 1) << x << " " << y;
            Copy& listener = x == kListening ? a : b;
            const QString other =
                x == kListening ? QStringLiteral("/a/second.dyx") : QStringLiteral("/a/first.dyx");
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return listener.received() == QStringList{other}; }, 5000));
        }
    }
}

// A holder at work before it runs (moving the coach's files) is waited for however long the
// work takes, and its guard is taken when it lets go; a holder that names no socket within the
// wait is given up on.
TEST_F(SingleInstanceTest, AStartWaitsForAHolderAtWorkAsLongAsItHoldsTheGuard) {
    const struct Case {
        const char* name;
        const char* line; // the holder's; null: none yet
        int outcome;
    } cases[] = {
        {"at work", SingleInstance::kWorking, kListening},
        {"naming no socket", nullptr, kNoAnswer},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString guardFile = dir.filePath(QStringLiteral("work-%1").arg(++round));
        auto holder = std::make_unique<GuardFile>(guardFile);
        ASSERT_EQ(holder->take(), GuardFile::Take::Taken);
        if (c.line) {
            ASSERT_TRUE(holder->writeLine(c.line));
        }
        std::atomic<int> outcome{-1};
        std::thread later([&] {
            SingleInstance start(guardFile, socketIn(QStringLiteral("work%1").arg(round)));
            start.setStartingTimeout(200);
            outcome = int(start.start({}));
        });
        QThread::msleep(800); // four times the wait
        const int whileHeld = outcome;
        holder.reset();
        later.join();
        EXPECT_EQ(whileHeld, c.outcome == kListening ? -1 : c.outcome);
        EXPECT_EQ(outcome, c.outcome);
    }
}

// The running copy is too busy to read for a while (its thread does not run its event loop).
// A start that gives up first reports it and its files never open; one that waits long
// enough hands them over once.
TEST_F(SingleInstanceTest, AStartThatGivesUpLeavesNothingToOpenLater) {
    const struct Case {
        const char* name;
        int busyMs;
        int outcome;
        QStringList opened;
    } cases[] = {
        {"busy past the wait", 2000, kNoAnswer, {}},
        {"busy within the wait", 100, kHandedOver, {"/d/drill.dyx"}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString guardFile = dir.filePath(QStringLiteral("busy-%1").arg(++round));
        SingleInstance running(guardFile, socketIn(QStringLiteral("busy%1").arg(round)));
        QStringList received;
        running.setReceiver([&](const QStringList& files, const HandOverReceiptPtr& r) {
            received += files;
            r->opened();
        });
        ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);

        Copy later(guardFile, QString(), {QStringLiteral("/d/drill.dyx")}, nullptr, 1000);
        QThread::msleep(c.busyMs);
        EXPECT_EQ(later.outcome(), c.outcome);
        QTest::qWait(500);
        EXPECT_EQ(received, c.opened);
    }
}

TEST_F(SingleInstanceTest, APeerThatSendsAnythingButAWholeConfirmedListOfNamesIsDropped) {
    const QString name = socketIn(QStringLiteral("p"));
    SingleInstance running(guard(), name);
    running.setReadTimeout(300);
    QStringList received;
    HandOverReceiptPtr receipt;
    running.setReceiver([&](const QStringList& files, const HandOverReceiptPtr& r) {
        received += files;
        receipt = r;
    });
    ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);

    const QByteArray good = SingleInstance::message({QStringLiteral("/d/a.dyx")});
    const auto header = [](quint32 length) {
        char bytes[4];
        qToBigEndian(length, bytes);
        return QByteArray("dy-open2") + QByteArray(bytes, 4);
    };
    const QByteArray tooLong(SingleInstance::kMaxName, 'n');
    const QByteArray confirm(1, SingleInstance::kTaken);
    enum Then { Nothing, Confirm, ConfirmAndWait, Close, Another, TwoBytes };
    const struct Case {
        const char* name;
        QByteArray bytes;
        bool answered; // the copy answers the message
        Then then;     // what the peer does after the answer
        bool taken;
    } cases[] = {
        {"another magic", QByteArray("dy-open9") + good.mid(8), false, Nothing, false},
        {"not this protocol", QByteArray("GET / HTTP/1.0\r\n\r\n"), false, Nothing, false},
        {"length over the limit", header(SingleInstance::kMaxPayload + 1) + "/d/a.dyx", false,
         Nothing, false},
        {"bytes past the payload", good + "/d/b.dyx", false, Nothing, false},
        {"a relative name", header(6) + QByteArray("a.dyx\0", 6), false, Nothing, false},
        {"an empty name", header(10) + QByteArray("/d/a.dyx\0\0", 10), false, Nothing, false},
        {"a name without its end", header(8) + "/d/a.dyx", false, Nothing, false},
        {"a name over the limit", header(tooLong.size() + 2) + '/' + tooLong + '\0', false, Nothing,
         false},
        {"slow: half a message", good.left(good.size() / 2), false, Nothing, false},
        {"slow: header only", good.left(SingleInstance::kHeaderSize), false, Nothing, false},
        {"answered, never confirmed", good, true, Nothing, false},
        {"answered, gone without confirming", good, true, Close, false},
        {"answered, confirmed with another byte", good, true, Another, false},
        {"answered, confirmed and more", good, true, TwoBytes, false},
        {"answered and confirmed", good, true, Confirm, true},
        {"answered, confirmed, waits to hear", good, true, ConfirmAndWait, true},
        {"an older start's message", QByteArray("dy-open1") + good.mid(8), false, Nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        QLocalSocket peer;
        peer.connectToServer(name);
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(c.bytes);
        if (c.answered) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() > 0; }, 3000));
            EXPECT_EQ(peer.read(1), confirm);
            if (c.then == Confirm) peer.write(confirm);
            if (c.then == ConfirmAndWait) peer.write(QByteArray(1, SingleInstance::kReportOpened));
            if (c.then == Another) peer.write("\x15");
            if (c.then == TwoBytes) peer.write(confirm + confirm);
            if (c.then == Close) peer.disconnectFromServer();
            peer.flush();
        }
        if (c.then == ConfirmAndWait) {
            // Held open until the files were opened; then the word, and the end.
            ASSERT_TRUE(QTest::qWaitFor([&] { return receipt != nullptr; }, 3000));
            QTest::qWait(100);
            EXPECT_EQ(peer.state(), QLocalSocket::ConnectedState);
            EXPECT_EQ(peer.bytesAvailable(), 0);
            receipt->opened();
            ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() > 0; }, 3000));
            EXPECT_EQ(peer.read(1), confirm);
        }
        receipt.reset();
        // The running copy closes the connection (or the peer did).
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 3000));
        EXPECT_EQ(peer.bytesAvailable(), 0);
        if (c.taken) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return received == QStringList{"/d/a.dyx"}; }, 3000));
        } else {
            QTest::qWait(100);
            EXPECT_TRUE(received.isEmpty());
        }
    }
}

// A start waits until its files were opened: it ends with success when they were, and with
// failure when the running copy let them go unopened (it was closed first). A start that
// stops waiting withdraws them.
TEST_F(SingleInstanceTest, AStartHearsWhetherItsFilesWereOpened) {
    const QString name = socketIn(QStringLiteral("o"));
    SingleInstance running(guard(), name);
    HandOverReceiptPtr receipt;
    running.setReceiver([&](const QStringList&, const HandOverReceiptPtr& r) { receipt = r; });
    ASSERT_EQ(running.start({}), SingleInstance::Start::Listening);
    const struct Case {
        const char* name;
        bool opened;
        int outcome;
    } cases[] = {
        {"opened", true, kHandedOver},
        {"let go unopened", false, int(SingleInstance::Start::NotOpened)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Copy later(guard(), QString(), {QStringLiteral("/d/drill.dyx")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return receipt != nullptr; }, 5000));
        QTest::qWait(200);
        EXPECT_FALSE(receipt->withdrawn());
        if (c.opened) receipt->opened();
        receipt.reset();
        EXPECT_EQ(later.outcome(), c.outcome);
    }

    QLocalSocket peer;
    peer.connectToServer(name);
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(SingleInstance::message({QStringLiteral("/d/a.dyx")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() > 0; }, 3000));
    peer.write(QByteArray(1, SingleInstance::kReportOpened));
    peer.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return receipt != nullptr; }, 3000));
    EXPECT_FALSE(receipt->withdrawn());
    peer.disconnectFromServer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return receipt->withdrawn(); }, 3000));
}

// Sockets go only into a real folder of this user's own that nobody else may enter.
TEST_F(SingleInstanceTest, TheSocketGoesOnlyIntoAFolderOfThisUsersOwn) {
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    };
    const QString own = folder("own", 0700);
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(own, link));
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const struct Case {
        const char* name;
        QString path;
        bool isPrivate;
    } cases[] = {
        {"ours, 0700", own, true},
        {"group may enter", folder("group", 0710), false},
        {"others may enter", folder("others", 0701), false},
        {"open to all", folder("open", 0777), false},
        {"a link to ours", link, false},
        {"a file", file.fileName(), false},
        {"missing", dir.filePath(QStringLiteral("missing")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SingleInstance::isPrivateFolder(c.path), c.isPrivate);
    }
    if (::geteuid() == 0) { // a folder of another user's
        const QString theirs = folder("theirs", 0700);
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        EXPECT_FALSE(SingleInstance::isPrivateFolder(theirs));
    }

    // The runtime folder when it is private; else a folder of our own in the temporary
    // folder, made 0700; nothing when that one is not ours alone.
    dy::test::EnvGuard runtime("XDG_RUNTIME_DIR"), temp("TMPDIR");
    const QString tempFolder = folder("tmp", 0777);
    const QString ownInTemp = tempFolder + QStringLiteral("/dytest-%1").arg(::geteuid());
    temp.set(QFile::encodeName(tempFolder));
    runtime.set(QFile::encodeName(own));
    EXPECT_EQ(SingleInstance::socketFolder(QStringLiteral("dytest")), own);
    runtime.set(QFile::encodeName(dir.filePath(QStringLiteral("open"))));
    EXPECT_EQ(SingleInstance::socketFolder(QStringLiteral("dytest")), ownInTemp);
    EXPECT_TRUE(SingleInstance::isPrivateFolder(ownInTemp));
    runtime.unset();
    EXPECT_EQ(SingleInstance::socketFolder(QStringLiteral("dytest")), ownInTemp);
    ASSERT_EQ(::chmod(QFile::encodeName(ownInTemp).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::socketFolder(QStringLiteral("dytest")), QString());
    EXPECT_EQ(SingleInstance::socketName(QStringLiteral("dytest"), QStringLiteral("k")), QString());

    // A copy that holds the guard without a socket: a later start ends at once.
    SingleInstance running(guard(), QString());
    ASSERT_EQ(running.start({}), SingleInstance::Start::Alone);
    EXPECT_TRUE(running.holdsGuard());
    Copy later(guard(), socketIn(QStringLiteral("later")), {QStringLiteral("/d/a.dyx")});
    EXPECT_EQ(later.outcome(), kNoAnswer);
}

// The guard names a socket that another user listens on: the start hands it nothing and
// ends (it must not run on the data either).
TEST_F(SingleInstanceTest, AListenerOfAnotherUserReceivesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a second user (run as root)";
    const QString theirs = dir.filePath(QStringLiteral("theirs"));
    ASSERT_TRUE(QDir().mkdir(theirs));
    const QString name = theirs + QStringLiteral("/dytest");
    ChildCopy other(guard(), name, 65534);

    SingleInstance start(guard(), socketIn(QStringLiteral("mine")));
    EXPECT_EQ(start.start({QStringLiteral("/d/secret plan.dyx")}), SingleInstance::Start::NoAnswer);
    EXPECT_FALSE(start.holdsGuard());
    EXPECT_EQ(other.bytesReceived(), 0);
}

} // namespace singleinstance_test

using namespace singleinstance_test;
