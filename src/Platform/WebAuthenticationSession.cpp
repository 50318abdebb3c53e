#include "Platform/WebAuthenticationSession.h"

#include "Platform/Logging.h"

#include <QSet>
#include <QStringView>
#include <QUrlQuery>

#include <coroutine>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Callback = WebAuthenticationSession::Callback;
using Result = WebAuthenticationSession::Result;

struct Attempt
{
    explicit Attempt(Callback expected)
        : callback(std::move(expected))
    { }

    Callback callback;
    std::optional<Result> result;
    // The start() that awaits the end.
    std::coroutine_handle<> awaiting;
    // Cancelled at the end, which stops the time limit's clock.
    Async::CancellationScope clock;
};

// Keeps the attempt alive while it is awaited: awaiters may be copied, so the awaiter is only a
// handle.
class AttemptEnd
{
public:
    explicit AttemptEnd(std::shared_ptr<Attempt> attempt)
        : m_attempt(std::move(attempt))
    { }

    bool await_ready() const noexcept { return m_attempt->result.has_value(); }
    void await_suspend(std::coroutine_handle<> awaiting) { m_attempt->awaiting = awaiting; }
    Result await_resume() const { return *m_attempt->result; }

private:
    std::shared_ptr<Attempt> m_attempt;
};

struct Registry
{
    // The one attempt that takes links.
    std::shared_ptr<Attempt> waiting;
    // Every link an attempt took, so that a duplicate (a page that called the scheme twice, a
    // second launch that arrived late) never finishes a newer attempt.
    QSet<QString> taken;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// The first end wins. The awaiting start() resumes on this stack, once the registry has let go
// of the attempt, so whoever awaited it may start the next attempt right away. The attempt is
// taken by value: the registry's reference to it goes first.
void finish(std::shared_ptr<Attempt> attempt, const Result &result)
{
    if (attempt->result)
        return;
    attempt->result = result;
    if (registry().waiting == attempt)
        registry().waiting.reset();
    attempt->clock.cancel();
    if (const auto awaiting = std::exchange(attempt->awaiting, {}))
        awaiting.resume();
}

// Compared on the text as written: QUrl would lower-case the host.
bool startsWithSchemeAndHost(QStringView link, const Callback &callback)
{
    if (callback.scheme.isEmpty() || callback.host.isEmpty()
        || !link.startsWith(callback.scheme, Qt::CaseInsensitive)) {
        return false;
    }
    link = link.sliced(callback.scheme.size());
    if (!link.startsWith(u"://"))
        return false;
    link = link.sliced(3);
    if (!link.startsWith(callback.host))
        return false;
    link = link.sliced(callback.host.size());
    return link.isEmpty() || link.front() == u'/' || link.front() == u'?' || link.front() == u'#';
}

bool carriesState(const QUrl &link, const QString &state)
{
    // QUrlQuery gives the first of repeated items.
    return !state.isEmpty()
            && QUrlQuery(link).queryItemValue(u"state"_s, QUrl::FullyDecoded) == state;
}

QCoro::Task<> endWhenTooOld(std::shared_ptr<Attempt> attempt, WebAuthenticationSession::Sleep sleep)
{
    try {
        auto clock = sleep(WebAuthenticationSession::timeLimit, attempt->clock.token());
        co_await clock;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    qCInfo(lcAuth) << "A web sign-in ran out of time";
    finish(attempt, Result::expired());
}

class BrowserSession final : public WebAuthenticationSession
{
public:
    BrowserSession(std::shared_ptr<BrowserOpening> browser, Sleep sleep)
        : m_browser(std::move(browser))
        , m_sleep(std::move(sleep))
    { }
    ~BrowserSession() override { cancel(); }
    BrowserSession(const BrowserSession &) = delete;
    BrowserSession &operator=(const BrowserSession &) = delete;

    QCoro::Task<Result> start(QUrl page, Callback callback) override
    {
        // A loop, because whoever awaited the ended attempt may have started another meanwhile.
        while (const auto previous = registry().waiting)
            finish(previous, Result::cancelled());

        if (page.scheme() != u"https"_s) {
            qCWarning(lcAuth) << "A web sign-in page must be https, refused:"
                              << Logging::redactedUrl(page);
            co_return Result::cancelled();
        }
        const auto attempt = std::make_shared<Attempt>(std::move(callback));
        m_attempt = attempt;
        registry().waiting = attempt;
        if (m_browser->openInBrowser(page)) {
            endWhenTooOld(attempt, m_sleep);
        } else {
            qCWarning(lcAuth) << "No browser opened the web sign-in page"
                              << Logging::redactedUrl(page);
            finish(attempt, Result::notOpened());
        }
        AttemptEnd end(attempt);
        co_return co_await end;
    }

    void cancel() override
    {
        if (const auto attempt = m_attempt.lock())
            finish(attempt, Result::cancelled());
    }

private:
    std::shared_ptr<BrowserOpening> m_browser;
    Sleep m_sleep;
    std::weak_ptr<Attempt> m_attempt;
};

} // namespace

WebAuthenticationSession::Result::Result(Kind kind, const std::optional<QString> &callbackLink)
    : m_kind(kind)
    , m_callbackLink(callbackLink)
{ }

WebAuthenticationSession::Result
WebAuthenticationSession::Result::returned(const QString &callbackLink)
{
    return {Kind::returned, callbackLink};
}

WebAuthenticationSession::Result WebAuthenticationSession::Result::cancelled()
{
    return {Kind::cancelled, std::nullopt};
}

WebAuthenticationSession::Result WebAuthenticationSession::Result::expired()
{
    return {Kind::expired, std::nullopt};
}

WebAuthenticationSession::Result WebAuthenticationSession::Result::notOpened()
{
    return {Kind::notOpened, std::nullopt};
}

std::unique_ptr<WebAuthenticationSession>
WebAuthenticationSession::inBrowser(std::shared_ptr<BrowserOpening> browser, Sleep sleep)
{
    return std::make_unique<BrowserSession>(std::move(browser), std::move(sleep));
}

bool WebAuthenticationSession::deliver(const QString &link)
{
    Registry &known = registry();
    const auto attempt = known.waiting;
    if (!attempt || known.taken.contains(link) || !startsWithSchemeAndHost(link, attempt->callback))
        return false;
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (attempt->callback.state && !carriesState(url, *attempt->callback.state)) {
        // Not logged with the link: it may carry a one-time code.
        qCInfo(lcAuth) << "A web sign-in link of another attempt was refused";
        return false;
    }
    known.taken.insert(link);
    finish(attempt, Result::returned(link));
    return true;
}

void WebAuthenticationSession::forgetTakenLinks()
{
    registry().taken.clear();
}
