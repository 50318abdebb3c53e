/*
 * Sends the user to a web page and, when asked to, waits for the page to come back. The setters
 * record the request; componentComplete() queues the work, which reads those values when the event
 * loop runs it. A plain visit opens the page and calls finish() directly, while a returning one
 * leaves the wait to awaitReturn(), a coroutine with its own copies of what it needs.
 */
#include "ViewModels/Onboarding/BrowserSheetModel.h"

#include "Platform/BrowserOpening.h"
#include "Platform/Logging.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"

#include <QCoroTask>
#include <QJSEngine>
#include <QPointer>
#include <QtQml/qqmlinfo.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the sheet may be gone before the attempt ends, and the attempt still
// takes its last steps.
QCoro::Task<> awaitReturn(std::shared_ptr<WebSignInSession> session, QUrl page, QString host,
                          std::function<void(const QUrl &)> openLink,
                          std::function<void()> endedWithoutLink, std::function<void()> finished)
{
    const auto result = co_await session->start(std::move(page), std::move(host));
    if (const auto &link = result.callbackLink())
        openLink(QUrl(*link));
    else
        endedWithoutLink();
    // Comes last, so the link or the caller's function is dealt with before the sheet asks to be
    // closed.
    finished();
}

} // namespace

BrowserSheetModel::BrowserSheetModel(QObject *parent)
    : QObject(parent)
    , m_dependencies(ScreenWiring<BrowserSheetModel>::dependencies())
{ }

BrowserSheetModel::~BrowserSheetModel()
{
    // Must be set before cancel(): ~QObject has not run yet, so the attempt's QPointer still
    // points here, and an attempt that ended within that call would otherwise run finish() on a
    // half-destroyed sheet.
    m_closing = true;
    if (m_session)
        m_session->cancel();
}

void BrowserSheetModel::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT requestChanged();
}

void BrowserSheetModel::setReturnsToApp(bool returnsToApp)
{
    if (returnsToApp == m_returnsToApp)
        return;
    m_returnsToApp = returnsToApp;
    Q_EMIT requestChanged();
}

void BrowserSheetModel::setCallbackHost(const QString &host)
{
    if (host == m_callbackHost)
        return;
    m_callbackHost = host;
    Q_EMIT requestChanged();
}

void BrowserSheetModel::setEndedWithoutLink(const QJSValue &action)
{
    if (!action.isCallable() && !action.isNull() && !action.isUndefined()) {
        qmlWarning(this) << "endedWithoutLink must be a function, null or undefined, not "
                         << action.toString();
        return;
    }
    m_endedWithoutLink = action;
    Q_EMIT endedWithoutLinkChanged();
}

void BrowserSheetModel::cancel()
{
    // m_session is assigned before m_waiting turns true and stays set after the attempt ends, so
    // the flag, not the pointer, tells whether there is something to cancel.
    if (m_waiting)
        m_session->cancel();
}

void BrowserSheetModel::componentComplete()
{
    // Starts once the sheet is on screen and whoever presented it listens for closeRequested.
    QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_returnsToApp) {
                    // An empty URL has an empty scheme and is refused as well; the sheet closes
                    // either way.
                    if (m_url.scheme() == u"https"_s)
                        m_dependencies.browser->openInBrowser(m_url);
                    else
                        qCWarning(lcUi) << "Only https pages open in the browser, refused:"
                                        << Logging::redactedUrl(m_url);
                    finish();
                    return;
                }
                // The caller's function belongs to its engine; an engine that went away
                // meanwhile takes it along.
                const QPointer<QJSEngine> engine = qjsEngine(this);
                auto endedWithoutLink = [engine, action = m_endedWithoutLink]() mutable {
                    if (engine && action.isCallable())
                        action.call();
                };
                auto finished = [sheet = QPointer(this)] {
                    if (sheet && !sheet->m_closing)
                        sheet->finish();
                };
                m_session = std::make_shared<WebSignInSession>();
                // Set before the attempt starts: if it ended at once, finish() would have to find
                // the flag true to reset it.
                m_waiting = true;
                Q_EMIT waitingChanged();
                awaitReturn(m_session, m_url, m_callbackHost, m_dependencies.openLink,
                            std::move(endedWithoutLink), std::move(finished));
            },
            Qt::QueuedConnection);
}

void BrowserSheetModel::finish()
{
    if (m_waiting) {
        m_waiting = false;
        Q_EMIT waitingChanged();
    }
    Q_EMIT closeRequested();
}
