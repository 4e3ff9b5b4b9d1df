#pragma once
// One running program per key (a data folder): the first start listens on a local socket in
// the user's runtime folder, owner-only; a later start hands it the files it was given and
// ends. The socket's name is made from the user's id and the key, so that copies with their
// own key stay apart.
//
// One message per connection: the 8 bytes "dy-open1", the payload's length as a big-endian
// 32-bit count (at most kMaxPayload), then the payload: absolute file names as the file
// system's bytes, each ended by a NUL (none: the running copy is only asked to come
// forward). The running copy answers the one byte kTaken and closes. Anything else is
// dropped unanswered: another start, a length over the limit, bytes past the payload, a name
// that is empty, relative or longer than kMaxName, or a peer whose message is not whole
// within the read timeout.
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace dy {

class SingleInstance : public QObject {
public:
    static constexpr qsizetype kHeaderSize = 12;
    static constexpr qsizetype kMaxPayload = 1 << 20;
    static constexpr qsizetype kMaxName = 4096;
    static constexpr char kTaken = 0x06;
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kAnswerTimeoutMs = 10000;

    // <the user's runtime folder>/<prefix>-<user id>-<hash of the key>.
    static QString serverName(const QString& prefix, const QString& key);
    // The message that hands over files (relative names are taken from the working folder).
    static QByteArray message(const QStringList& files);

    explicit SingleInstance(QString serverName);
    ~SingleInstance() override;

    enum class Start {
        Listening,  // no copy answered: this one takes the files of later starts
        HandedOver, // the running copy took the files
        NoAnswer,   // a copy is there but did not take them in time
        Alone,      // neither (no lock, or the name could not be listened on): runs alone
    };
    // Connects to the running copy and hands it the files; when none answers, removes the
    // name a copy that died left behind and listens. Both under a lock file beside the name,
    // so that of two starts at the same moment exactly one listens and the other hands over.
    Start start(const QStringList& files);

    // Called from the event loop (never inside the socket's own signal) with the files of
    // each later start, in the order they came.
    void setReceiver(std::function<void(const QStringList&)> receiver) {
        receiver_ = std::move(receiver);
    }
    // How long a peer has to send its whole message (2000 ms; tests shorten it).
    void setReadTimeout(int ms) { readTimeoutMs_ = ms; }
    const QString& name() const { return name_; }

private:
    bool connectAndHandOver(const QStringList& files, Start* outcome);
    void takeConnections();
    void readFrom(QLocalSocket* socket);

    QString name_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const QStringList&)> receiver_;
    int readTimeoutMs_ = 2000;
};

} // namespace dy
