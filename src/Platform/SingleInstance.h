// One running application per user. The desktop starts the program again for every link of
// ours it opens ("lumbry://...", or a web link handed to us); that second launch forwards its links
// to the running instance over a local socket and exits, so the link reaches the window the user
// already has, and a web sign-in's callback reaches the attempt waiting for it.
//
// The socket lives in the user's runtime directory (mode 0700) and is created for the user alone;
// the peer's user id is checked as well. Whatever arrives is still untrusted input: any program
// of the same user can write to it, so links are size-capped, few per connection, must arrive
// within readTimeout, and are parsed strictly. Each accepted link is delivered once: to the waiting
// web authentication attempt when it is the link that attempt waits for, else to the handler.
//
// Wire form: each link as UTF-8 followed by '\n', then an empty line (LinkMessageReader); the
// running instance answers "ok\n" once it has taken the message, and closes.
//
// Main thread only.
#pragma once

#include "Platform/LinkMessageReader.h"

#include <QCoroTask>
#include <QLockFile>
#include <QObject>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class ArgumentDomain;
class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maxLinkBytes = LinkMessageReader::maxLinkBytes;
    static constexpr qsizetype maxLinksPerConnection = LinkMessageReader::maxLinks;
    // A connection that has not sent its whole message by then is dropped; so is a reply that
    // does not come.
    static constexpr std::chrono::milliseconds readTimeout {2000};

    enum class Claim {
        // This process is the running instance and listens for links.
        running,
        // Another process is; forward the links to it and exit.
        anotherIsRunning
    };

    // Takes an accepted link that no web authentication attempt took.
    using LinkHandler = std::function<void(const QUrl &link)>;

    // `channelPath`: the socket's file (defaultChannelPath() in the application). `schemes`: the
    // schemes accepted, in lower case; a link's scheme is matched in any letter case.
    SingleInstance(const QString &channelPath, const QSet<QString> &schemes, LinkHandler handler,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // "$XDG_RUNTIME_DIR/<applicationId>.links", which the session owns. Without it the socket
    // goes to the private folder Qt makes for the user, which every session of the user shares,
    // so the name carries the session ("<applicationId>-<session>.links": its logind id, else
    // its display, else the kernel's login session), and launches in two sessions of one user
    // stay apart, each window taking the links of its own desktop.
    static QString defaultChannelPath(const QString &applicationId,
                                      const QProcessEnvironment &environment
                                      = QProcessEnvironment::systemEnvironment());

    // Becomes the running instance unless another process of this user already is. A socket left
    // by an instance that crashed is replaced. When the socket cannot be created at all the
    // application runs on without it (a warning is logged): it is still the running instance.
    Claim claim();

    // The strict reading of an incoming link: at most maxLinkBytes of printable ASCII, a valid
    // URL (with at most one '#') with one of the accepted schemes, and a host for https. None
    // otherwise.
    std::optional<QUrl> acceptedLink(const QString &text) const;

    // The links among a launch's positional arguments that acceptedLink() takes, in order; any
    // other one is left out with a warning that names only its scheme and host.
    QStringList launchLinks(const ArgumentDomain &arguments) const;

    // Delivers a link this process was started with (the running instance's own arguments)
    // exactly as a forwarded one. False when the link was refused.
    bool open(const QString &link);

    // The second launch's side: sends the links to the running instance at `channelPath` and
    // waits for its answer. Throws std::runtime_error with a sentence for the terminal when no
    // instance answers, a link is too long or there are too many links.
    static QCoro::Task<> forward(QString channelPath, QStringList links);

Q_SIGNALS:
    // Another launch reached this instance with an accepted message, links or none: the user
    // started the application again and expects its window. Emitted before the links are
    // delivered.
    void launchedAgain();
    // A forwarded message was refused (too long, too many links, malformed, too slow or another
    // user); `reason` says which, for the log and for tests.
    void connectionRefused(const QString &reason);

private:
    void acceptConnections();
    void deliver(const QString &text, const QUrl &link);

    const QString m_channelPath;
    const QSet<QString> m_schemes;
    const LinkHandler m_handler;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
