#include "Platform/PortalFileChooser.h"

#include "Platform/Logging.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <coroutine>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using SaveChoice = FileChooser::Choice;
using SaveOutcome = FileChooser::Choice::Outcome;

constexpr auto desktopPortalService = "org.freedesktop.portal.Desktop"_L1;
constexpr auto desktopPortalPath = "/org/freedesktop/portal/desktop"_L1;
constexpr auto portalFileChooserInterface = "org.freedesktop.portal.FileChooser"_L1;
constexpr auto portalRequestInterface = "org.freedesktop.portal.Request"_L1;

// The Response codes of a portal request; any other is a failure.
constexpr uint responseSuccess = 0;
constexpr uint responseCancelled = 1;

// Unique among this process's requests, as the portal requires; letters, digits and
// underscores only, as an object path's element must be.
QString nextHandleToken()
{
    static std::atomic<quint64> issued {0};
    return u"pelfin_save_"_s + QString::number(++issued);
}

// Where a portal of version 0.9 or later puts the request of this token: known before the call,
// so that no answer can come before the path it comes on is known.
QString expectedRequestPath(const QDBusConnection &bus, const QString &handleToken)
{
    // ":1.42" is "1_42" there.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    return u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' + handleToken;
}

QDBusMessage saveFileCall(const FileChooser::SaveRequest &request, const QString &handleToken)
{
    auto call = QDBusMessage::createMethodCall(desktopPortalService, desktopPortalPath,
                                               portalFileChooserInterface, u"SaveFile"_s);
    call << request.parentWindow << request.title
         << QVariantMap {{u"handle_token"_s, handleToken},
                         {u"current_name"_s, request.suggestedName},
                         {u"modal"_s, true}};
    return call;
}

SaveChoice choiceOf(uint response, const QVariantMap &results)
{
    if (response == responseCancelled)
        return {SaveOutcome::cancelled, {}};
    if (response != responseSuccess) {
        qCInfo(lcPlatform) << "The desktop's file chooser ended with response" << response;
        return {SaveOutcome::failed, {}};
    }
    const QStringList uris = results.value(u"uris"_s).toStringList();
    const QUrl chosen = uris.size() == 1 ? QUrl(uris.constFirst()) : QUrl();
    if (!chosen.isLocalFile() || chosen.toLocalFile().isEmpty()) {
        qCWarning(lcPlatform).noquote()
                << "The desktop's file chooser answered" << uris.size()
                << "addresses instead of one local file:" << Logging::schemeAndHost(chosen);
        return {SaveOutcome::failed, {}};
    }
    return {SaveOutcome::chosen, chosen.toLocalFile()};
}

// One SaveFile request from its call to its end: the Response, the portal leaving the bus, or
// a withdrawal. It outlives an awaiting coroutine that was withdrawn until the portal has said
// where the request is, so that the request is closed there; it deletes itself once both are
// done.
class SaveFileExchange : public QObject
{
    Q_OBJECT

public:
    SaveFileExchange(const QDBusConnection &bus, const QString &handleToken)
        : m_bus(bus)
        , m_expectedPath(expectedRequestPath(bus, handleToken))
    {
        // Only the portal's own answer counts, on any path: an older portal puts the request
        // where it likes, and says where only in its reply.
        if (!m_bus.connect(desktopPortalService, QString(), portalRequestInterface, u"Response"_s,
                           this, SLOT(respond(uint, QVariantMap, QDBusMessage)))) {
            qCWarning(lcPlatform) << "Cannot hear the desktop's file chooser:"
                                  << m_bus.lastError().message();
        }
        auto *watcher = new QDBusServiceWatcher(desktopPortalService, m_bus,
                                                QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            qCInfo(lcPlatform) << "The desktop portal left the bus before it answered";
            finish({SaveOutcome::failed, {}});
            endIfDone();
        });
    }

    void send(const QDBusMessage &call)
    {
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *finished) {
                    finished->deleteLater();
                    replied(finished->reply());
                });
    }

    // Ends the request as cancelled at once; the portal's dialog is closed as soon as the
    // request's path is known.
    void withdraw()
    {
        if (m_choice)
            return;
        m_withdrawn = true;
        finish({SaveOutcome::cancelled, {}});
        if (m_replied)
            close();
        endIfDone();
    }

    // Suspends the awaiting coroutine until the end, and resumes it there, on the stack that
    // ends the request.
    auto end()
    {
        struct Awaiter
        {
            SaveFileExchange *exchange;

            bool await_ready() const noexcept { return exchange->m_choice.has_value(); }
            void await_suspend(std::coroutine_handle<> awaiting)
            {
                exchange->m_awaiting = awaiting;
            }
            SaveChoice await_resume() const { return *exchange->m_choice; }
        };
        return Awaiter {this};
    }

private Q_SLOTS:
    void respond(uint response, const QVariantMap &results, const QDBusMessage &message)
    {
        if (message.path() != m_expectedPath && message.path() != m_path)
            return;
        finish(choiceOf(response, results));
        endIfDone();
    }

private:
    void replied(const QDBusMessage &reply)
    {
        m_replied = true;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"o"_s) {
            qCInfo(lcPlatform) << "No file chooser took the request:" << reply.errorName()
                               << reply.errorMessage();
            finish({SaveOutcome::unavailable, {}});
        } else {
            m_path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
            if (m_withdrawn)
                close();
        }
        endIfDone();
    }

    void finish(const SaveChoice &choice)
    {
        if (m_choice)
            return;
        m_choice = choice;
        if (m_awaiting)
            std::exchange(m_awaiting, {}).resume();
    }

    void close()
    {
        m_bus.send(QDBusMessage::createMethodCall(desktopPortalService, m_path,
                                                  portalRequestInterface, u"Close"_s));
    }

    void endIfDone()
    {
        if (m_choice && m_replied)
            deleteLater();
    }

    QDBusConnection m_bus;
    const QString m_expectedPath;
    // Where the portal said the request is, once it has.
    QString m_path;
    bool m_replied = false;
    bool m_withdrawn = false;
    std::optional<SaveChoice> m_choice;
    std::coroutine_handle<> m_awaiting;
};

} // namespace

PortalFileChooser::PortalFileChooser(const QDBusConnection &bus)
    : m_bus(bus)
{ }

QCoro::Task<FileChooser::Choice> PortalFileChooser::chooseSaveFile(SaveRequest request,
                                                                   Async::CancellationToken token)
{
    if (token.isCancelled())
        co_return SaveChoice {SaveOutcome::cancelled, {}};
    if (!m_bus.isConnected()) {
        qCInfo(lcPlatform) << "No session bus to reach the desktop's file chooser on";
        co_return SaveChoice {SaveOutcome::unavailable, {}};
    }
    const QString handleToken = nextHandleToken();
    auto *exchange = new SaveFileExchange(m_bus, handleToken);
    const auto withdrawal = token.onCancel([exchange] { exchange->withdraw(); });
    exchange->send(saveFileCall(request, handleToken));
    co_return co_await exchange->end();
}

#include "PortalFileChooser.moc"
