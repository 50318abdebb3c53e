// Authentication through a page of the service on the desktop: the page opens in the user's own
// browser (the native-app pattern of RFC 8252), and the user comes back through a link of the
// application's scheme ("lumbry://..."), which the desktop hands to the application; a second
// launch forwards it to the running one, which passes it to deliver().
//
// Any program can open such a link, so a link is a claim to be checked, not a fact: it is taken
// only by the attempt waiting for it (its state checked), only once, and only while that attempt
// is fresh. A browser tells nobody when its tab closes, so an attempt ends only with its link,
// with cancel() (the waiting screen's Cancel), with a newer attempt, or after timeLimit.
//
// Main thread only.
#pragma once

#include "Platform/Async.h"
#include "Platform/BrowserOpening.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class WebAuthenticationSession
{
public:
    // The link an attempt waits for.
    struct Callback
    {
        // Matched in any letter case, as schemes are.
        QString scheme;
        // Matched exactly as written: "lumbry://Apple-Sign-In" is not "lumbry://apple-sign-in".
        QString host;
        // The unguessable text the attempt sent to the page: the link's first "state" query item
        // must carry exactly this value. An empty state matches no link. None for pages that send
        // no state back (the bank's consent page), whose links are matched by scheme and host.
        std::optional<QString> state;
    };

    // How an attempt ended.
    class Result
    {
    public:
        enum class Kind {
            // The page came back with the link.
            returned,
            // Cancelled, replaced by a newer attempt, or the page was refused (not https).
            cancelled,
            // No link within timeLimit: the sign-in screens say "That sign-in took too long.
            // Please try again." (webSignInCodeTooOldMessage()).
            expired,
            // No browser took the page: the desktop has none, or its opener failed. The screen
            // says so and offers the page's address to copy.
            notOpened
        };

        static Result returned(const QString &callbackLink);
        static Result cancelled();
        static Result expired();
        static Result notOpened();

        Kind kind() const { return m_kind; }
        // The link as it was handed over, unchanged; present only when returned.
        const std::optional<QString> &callbackLink() const { return m_callbackLink; }

        friend bool operator==(const Result &, const Result &) = default;

    private:
        Result(Kind kind, const std::optional<QString> &callbackLink);

        Kind m_kind;
        std::optional<QString> m_callbackLink;
    };

    // How long after its start an attempt takes its link. Counted by the event loop's timers,
    // which stand still while the computer sleeps; the service refuses a code that has grown too
    // old on its own.
    static constexpr std::chrono::minutes timeLimit {10};

    virtual ~WebAuthenticationSession() = default;

    // Opens the page and waits for the link. A page that is not https is never opened and ends
    // the attempt as cancelled at once. Starting ends the attempt that was waiting before, of
    // this or any other session object, as cancelled: one attempt waits at a time. Destroying the
    // session cancels its attempt. Never throws. Arguments are taken by value, so an
    // implementation may suspend before it reads them.
    virtual QCoro::Task<Result> start(QUrl page, Callback callback) = 0;
    // Ends this session's waiting attempt as cancelled; nothing when it has none.
    virtual void cancel() = 0;

    // Measures the time limit; tests give a fake.
    using Sleep = Async::Sleep;

    // The desktop's session: pages open through `browser`, links arrive through deliver().
    static std::unique_ptr<WebAuthenticationSession>
    inBrowser(std::shared_ptr<BrowserOpening> browser, Sleep sleep = Async::sleep);

    // Offers an incoming link to the waiting attempt. True when the attempt took it: it then ends
    // with the link. False when no attempt waits, the link is not the one it waits for, or the
    // same link was taken before (a late duplicate must not finish a newer attempt): the caller
    // then treats it as any other incoming link.
    static bool deliver(const QString &link);
    // Forgets which links were taken, so that each may be taken once more: for a process that
    // goes through independent runs of the sign-in one after another, as a test program does.
    static void forgetTakenLinks();
};
