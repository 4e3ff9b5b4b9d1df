#pragma once
// One running program per guard file (one beside each data folder): the start that holds the
// guard runs, listens on a local socket in a folder only this user can enter, and writes the
// socket's name into the guard file; a later start finds the guard held, reads the name,
// hands the running copy the files it was given and ends. Starts that disagree on the
// runtime folder still meet at the guard.
//
// One message per connection: the 8 bytes "dy-open2", the payload's length as a big-endian
// 32-bit count (at most kMaxPayload), then the payload: absolute file names as the file
// system's bytes, each ended by a NUL (none: the running copy is only asked to come
// forward). The running copy answers the one byte kTaken at once, even while a dialog is up;
// the start confirms in its turn, and only then are the files taken. A start that gave up
// waiting sends no confirmation, so nothing it reported as not handed over opens later.
// The confirmation kReportOpened asks to hear when the files have been opened: the start
// then waits, as long as the running copy is busy, for kTaken once more, or for
// kNotAllOpened followed by the length and the names (as in the message) of those that were
// not; a copy that ends first (its coach quit while the files waited) closes the connection
// without a word. The
// confirmation kTaken (an older start) asks for nothing more. Anything else is dropped
// unanswered: another start, a length over the limit, bytes past the payload, a name that is
// empty, relative or longer than kMaxName, or a peer whose message (or confirmation) is not
// whole within the read timeout. A start hands files only to a listener run by the same
// user (the peer's credentials).
//
// A holder at work before it runs (moving the coach's files into the data folder) writes the
// line kWorking: a start waits for it as long as it holds the guard, as for a busy copy.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/GuardFile.h"

class QLocalServer;
class QLocalSocket;

namespace dy {

// A later start's hand-over as the receiver gets it. A start that waits to hear of its files
// hears opened() once they were all dealt with: it ends with status 0 when none was missed(),
// else with failure, naming those. notOpened(), the receipt going without a word, or the
// running copy's end close the connection, and the start ends with failure.
class HandOverReceipt {
public:
    // waiting: the connection of the start that waits; null when none does.
    explicit HandOverReceipt(QLocalSocket* waiting = nullptr);
    ~HandOverReceipt();
    HandOverReceipt(const HandOverReceipt&) = delete;
    HandOverReceipt& operator=(const HandOverReceipt&) = delete;
    // The waiting start went away (it was killed): its files are not to be opened.
    bool withdrawn() const;
    // One of the files was not opened (the offer cancelled, the file unreadable).
    void missed(const QString& file);
    // Tells the waiting start its files were dealt with, or were not; the first word counts.
    void opened();
    void notOpened();

private:
    QPointer<QLocalSocket> socket_;
    bool waiting_ = false;
    QStringList missed_;
};
using HandOverReceiptPtr = std::shared_ptr<HandOverReceipt>;

class SingleInstance : public QObject {
public:
    static constexpr qsizetype kHeaderSize = 12;
    static constexpr qsizetype kMaxPayload = 1 << 20;
    static constexpr qsizetype kMaxName = 4096;
    static constexpr char kTaken = 0x06;
    static constexpr char kReportOpened = 0x05;
    static constexpr char kNotAllOpened = 0x15;
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kAnswerTimeoutMs = 10000;
    // How long a start waits for the guard's holder to name its socket.
    static constexpr int kStartingTimeoutMs = 3000;
    // The guard's line while its holder is at work before it runs.
    static constexpr char kWorking[] = "working";

    // A folder this user alone can enter: a real folder (no link), ours, with no access for
    // group or others.
    static bool isPrivateFolder(const QString& path);
    // Where sockets go: the runtime folder when it is private, else <temp>/<prefix>-<user id>
    // (made 0700); empty when neither is private.
    static QString socketFolder(const QString& prefix);
    // <socket folder>/<prefix>-<user id>-<hash of the key>; empty without a socket folder.
    static QString socketName(const QString& prefix, const QString& key);
    // The message that hands over files (relative names are taken from the working folder).
    static QByteArray message(const QStringList& files);
    // The 32-bit big-endian length and the names, each ended by a NUL.
    static QByteArray namesWithLength(const QStringList& files);

    // guardFile: the file every start on the key takes; socketName: where this start
    // listens when it holds the guard (empty: it runs without taking later starts' files).
    SingleInstance(QString guardFile, QString socketName);
    ~SingleInstance() override;

    enum class Start {
        Listening,  // holds the guard and listens: takes the files of later starts
        HandedOver, // the running copy took the files (and opened them, when it said so)
        NoAnswer,   // a copy holds the guard but did not take them: this start must end
        NotOpened,  // the running copy took them but did not open them (notOpened() names
                    // those it said it did not; none when it ended first)
        Alone,      // holds the guard but takes no later starts' files (there is no
                    // socket, or it cannot be listened on)
        NoGuard,    // the guard file cannot be made, opened or locked (guardError() says
                    // why): this start must not run
    };
    // Takes the guard and listens, or hands the files to the copy that holds it.
    Start start(const QStringList& files);

    // Called from the event loop (never inside the socket's own signal) with the files of
    // each later start, in the order they came, and the start's receipt.
    using Receiver = std::function<void(const QStringList&, const HandOverReceiptPtr&)>;
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
    // How long a peer has to send its whole message, and its confirmation after the answer
    // (2000 ms each; tests shorten it).
    void setReadTimeout(int ms) { readTimeoutMs_ = ms; }
    // How long a start waits for the running copy's answer (kAnswerTimeoutMs; tests shorten it).
    void setAnswerTimeout(int ms) { answerTimeoutMs_ = ms; }
    // How long a start waits for the holder to name its socket (kStartingTimeoutMs; tests
    // shorten it).
    void setStartingTimeout(int ms) { startingTimeoutMs_ = ms; }
    const QString& name() const { return name_; }
    // After Start::NotOpened: the files, as given to start(), that the running copy said it
    // did not open.
    const QStringList& notOpened() const { return notOpened_; }
    bool holdsGuard() const { return guard_.held(); }
    const QString& guardFile() const { return guard_.path(); }
    // After Start::NoGuard: the system's reason.
    QString guardError() const;

private:
    struct Peer;
    enum class HandOver { NoListener, Done, NotTaken, NotOpened };
    Start listen();
    HandOver handOver(const QString& name, const QStringList& files);
    QStringList unopened(QLocalSocket& socket, const QStringList& files) const;
    void takeConnections();
    void readFrom(Peer* peer);

    GuardFile guard_;
    QString name_;
    std::unique_ptr<QLocalServer> server_;
    Receiver receiver_;
    QStringList notOpened_;
    int readTimeoutMs_ = 2000;
    int answerTimeoutMs_ = kAnswerTimeoutMs;
    int startingTimeoutMs_ = kStartingTimeoutMs;
};

} // namespace dy
