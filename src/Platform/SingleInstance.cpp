#include "Platform/SingleInstance.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/Logging.h"
#include "Platform/WebAuthenticationSession.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <QCoroLocalSocket>

#include <string>

#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView acceptedReply = "ok\n";
constexpr QByteArrayView refusedReply = "refused\n";

// Only the user's own processes may hand us links. The socket's mode says so already where the
// kernel honours it; the peer's credentials say so everywhere.
bool peerIsThisUser(const QLocalSocket &socket)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length)
        != 0) {
        return false;
    }
    return credentials.uid == getuid();
}

// What tells this login session from the user's others, for a folder they all share: logind's
// session id, else the display the session draws on, else the kernel's audit session, which a
// login starts and every process of it inherits. Only letters, digits, '-' and '.' remain, so
// that it makes a file name.
QString sessionKey(const QProcessEnvironment &environment)
{
    QString key = environment.value(u"XDG_SESSION_ID"_s);
    if (key.isEmpty())
        key = environment.value(u"WAYLAND_DISPLAY"_s);
    if (key.isEmpty())
        key = environment.value(u"DISPLAY"_s);
    if (key.isEmpty()) {
        QFile audit(u"/proc/self/sessionid"_s);
        if (audit.open(QIODevice::ReadOnly))
            key = QString::fromLatin1(audit.readAll().trimmed());
    }
    QString safe;
    for (const QChar character : std::as_const(key)) {
        if (character.isLetterOrNumber() && character.unicode() < 0x80)
            safe += character;
        else if (character == u'-' || character == u'.')
            safe += character;
        else
            safe += u'_';
    }
    return safe.isEmpty() ? u"session"_s : safe;
}

} // namespace

SingleInstance::SingleInstance(const QString &channelPath, const QSet<QString> &schemes,
                               LinkHandler handler, QObject *parent)
    : QObject(parent)
    , m_channelPath(channelPath)
    , m_schemes(schemes)
    , m_handler(std::move(handler))
    , m_lock(channelPath + u".lock"_s)
{
    // Held for the life of the process, never stale by age; a crashed holder's lock is taken
    // over because its process is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultChannelPath(const QString &applicationId,
                                           const QProcessEnvironment &environment)
{
    const QString runtime = environment.value(u"XDG_RUNTIME_DIR"_s);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(applicationId + u".links"_s);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
            .filePath(applicationId + u'-' + sessionKey(environment) + u".links"_s);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_server)
        return Claim::running;
    if (!m_lock.tryLock()) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return Claim::anotherIsRunning;
        qCWarning(lcPlatform) << "Cannot lock" << m_channelPath
                              << "; running without receiving forwarded links";
        return Claim::running;
    }
    // We hold the lock, so a socket file still there belongs to an instance that crashed.
    QLocalServer::removeServer(m_channelPath);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_channelPath)) {
        qCWarning(lcPlatform) << "Cannot listen at" << m_channelPath << ":" << server->errorString()
                              << "; running without receiving forwarded links";
        return Claim::running;
    }
    m_server = std::move(server);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Claim::running;
}

std::optional<QUrl> SingleInstance::acceptedLink(const QString &text) const
{
    if (text.isEmpty() || text.size() > maxLinkBytes
        || !LinkMessageReader::isPrintableAscii(text.toLatin1()))
        return std::nullopt;
    // A fragment holds no '#', but QUrl's strict mode takes one; written out again, such a link
    // would read as another.
    if (text.count(u'#') > 1)
        return std::nullopt;
    const QUrl link(text, QUrl::StrictMode);
    if (!link.isValid() || !m_schemes.contains(link.scheme().toLower()))
        return std::nullopt;
    if (link.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 && link.host().isEmpty())
        return std::nullopt;
    return link;
}

QStringList SingleInstance::launchLinks(const ArgumentDomain &arguments) const
{
    QStringList links;
    for (const QString &argument : arguments.positional()) {
        if (acceptedLink(argument))
            links.append(argument);
        else
            qCWarning(lcPlatform).noquote()
                    << "Ignoring a launch argument that is not a link of ours:"
                    << Logging::schemeAndHost(QUrl(argument));
    }
    return links;
}

bool SingleInstance::open(const QString &link)
{
    const auto accepted = acceptedLink(link);
    if (!accepted)
        return false;
    deliver(link, *accepted);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Settled once the message is refused or taken; whatever comes after is not read.
        auto finished = std::make_shared<bool>(false);

        const auto refuse = [this, socket, finished](const QString &reason) {
            *finished = true;
            qCWarning(lcPlatform) << "Refused forwarded links:" << reason;
            Q_EMIT connectionRefused(reason);
            socket->write(refusedReply.data(), refusedReply.size());
            socket->disconnectFromServer();
        };
        if (!peerIsThisUser(*socket)) {
            refuse(u"the sender is another user"_s);
            continue;
        }

        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [finished, refuse] {
            if (!*finished)
                refuse(u"the message did not arrive in time"_s);
        });
        deadline->start(readTimeout);

        const auto read = [this, socket, finished, refuse, deadline,
                           reader = std::make_shared<LinkMessageReader>()] {
            if (*finished)
                return;
            switch (reader->read(socket->readAll())) {
            case LinkMessageReader::State::reading:
                return;
            case LinkMessageReader::State::refused:
                return refuse(reader->refusal());
            case LinkMessageReader::State::complete:
                break;
            }
            // Every link must pass before any is delivered, so a refused message changes
            // nothing and its sender can tell the user.
            QList<QUrl> accepted;
            for (const QString &text : reader->links()) {
                const auto link = acceptedLink(text);
                if (!link)
                    return refuse(u"a link is not one the application takes"_s);
                accepted.append(*link);
            }
            *finished = true;
            deadline->stop();
            socket->write(acceptedReply.data(), acceptedReply.size());
            socket->disconnectFromServer();
            Q_EMIT launchedAgain();
            for (qsizetype index = 0; index < accepted.size(); ++index)
                deliver(reader->links().at(index), accepted.at(index));
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

void SingleInstance::deliver(const QString &text, const QUrl &link)
{
    // The web attempt compares the link as it was written, so it gets the text itself.
    if (WebAuthenticationSession::deliver(text))
        return;
    m_handler(link);
}

QCoro::Task<> SingleInstance::forward(QString channelPath, QStringList links)
{
    if (links.size() > maxLinksPerConnection) {
        throw std::runtime_error("Too many links: at most " + std::to_string(maxLinksPerConnection)
                                 + " at a time.");
    }
    QByteArray message;
    for (const QString &link : std::as_const(links)) {
        const QByteArray bytes = link.toUtf8();
        if (bytes.size() > maxLinkBytes)
            throw std::runtime_error("A link is too long to hand over to the running instance.");
        if (bytes.isEmpty() || !LinkMessageReader::isPrintableAscii(bytes)) {
            throw std::runtime_error("Not a link that can be handed over: "
                                     + Logging::schemeAndHost(QUrl(link)).toStdString());
        }
        message += bytes + '\n';
    }
    message += '\n';

    QLocalSocket socket;
    const QDeadlineTimer deadline(readTimeout);
    auto connecting = qCoro(socket).connectToServer(
            channelPath, QIODevice::ReadWrite, std::chrono::milliseconds(deadline.remainingTime()));
    if (!co_await connecting) {
        throw std::runtime_error("No running instance answered at " + channelPath.toStdString()
                                 + ".");
    }
    socket.write(message);
    while (!socket.canReadLine() && !deadline.hasExpired()
           && socket.state() == QLocalSocket::ConnectedState) {
        auto waiting = qCoro(socket).waitForReadyRead(
                std::chrono::milliseconds(deadline.remainingTime()));
        co_await waiting;
    }
    const QByteArray reply = socket.readLine();
    if (reply == acceptedReply)
        co_return;
    if (reply == refusedReply)
        throw std::runtime_error("The running instance refused the link.");
    throw std::runtime_error("The running instance did not answer in time.");
}
