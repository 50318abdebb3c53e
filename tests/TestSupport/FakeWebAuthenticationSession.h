// A web authentication session for the tests of its users: it records every start and waits
// until the test answers, as the user would by coming back from the browser, by cancelling, or by
// letting the time run out.
#pragma once

#include "Platform/WebAuthenticationSession.h"
#include "TestSupport/Gate.h"

#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace TestSupport {

class FakeWebAuthenticationSession final : public WebAuthenticationSession
{
public:
    struct Start
    {
        QUrl page;
        Callback callback;
    };

    FakeWebAuthenticationSession() = default;
    // Like the real session, a waiting attempt ends as cancelled with its session.
    ~FakeWebAuthenticationSession() override { endWaiting(); }
    FakeWebAuthenticationSession(const FakeWebAuthenticationSession &) = delete;
    FakeWebAuthenticationSession &operator=(const FakeWebAuthenticationSession &) = delete;

    QCoro::Task<Result> start(QUrl page, Callback callback) override
    {
        // A new start ends the attempt before it, as the real session does.
        endWaiting();
        starts.append({std::move(page), std::move(callback)});
        const auto attempt = std::make_shared<Attempt>();
        m_waiting = attempt;
        co_await attempt->gate;
        co_return *attempt->result;
    }

    void cancel() override
    {
        ++cancels;
        endWaiting();
    }

    bool isWaiting() const { return m_waiting != nullptr; }

    // Ends the waiting attempt with the result, on this stack.
    void answer(const Result &result)
    {
        const auto attempt = std::exchange(m_waiting, nullptr);
        if (!attempt) {
            ADD_FAILURE() << "no attempt waits for an answer";
            return;
        }
        attempt->result = result;
        attempt->gate.open();
    }
    // Comes back with the link, as a browser that returned to the application would.
    void returnWith(const QString &callbackLink) { answer(Result::returned(callbackLink)); }

    QList<Start> starts;
    // Calls of cancel().
    int cancels = 0;

private:
    struct Attempt
    {
        Gate gate;
        std::optional<Result> result;
    };

    void endWaiting()
    {
        if (isWaiting())
            answer(Result::cancelled());
    }

    std::shared_ptr<Attempt> m_waiting;
};

} // namespace TestSupport
