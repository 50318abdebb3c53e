// The answers of a faked capability: every call waits until the test answers or fails it, so a
// test decides when each request finishes, in which order, and with what. A call whose token is
// cancelled ends at once as a request without an answer, as the client's requests do.
#pragma once

#include "Networking/APIError.h"
#include "Platform/CancellationToken.h"
#include "TestSupport/Gate.h"

#include <QCoroTask>

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace TestSupport {

template<typename T> class PendingAnswers
{
public:
    PendingAnswers() = default;
    PendingAnswers(const PendingAnswers &) = delete;
    PendingAnswers &operator=(const PendingAnswers &) = delete;

    // What the faked member returns.
    QCoro::Task<T> next(Async::CancellationToken token = {})
    {
        const auto call = std::make_shared<Call>();
        m_calls.push_back(call);
        if (token.isCancelled())
            throw APIError::noResponse();
        const auto stopping = token.onCancel([call] { failNow(*call); });
        co_await call->gate;
        if (call->error)
            std::rethrow_exception(call->error);
        co_return std::move(*call->value);
    }

    // Calls made so far, answered or not.
    int count() const { return int(m_calls.size()); }
    // The call with that index has ended: answered, failed, or stopped by its token.
    bool hasEnded(int index) const { return m_calls.at(index)->gate.isOpen(); }

    // Resumes the call with that index (in the order calls were made) at once, on this stack.
    void answer(int index, T value)
    {
        m_calls.at(index)->value = std::move(value);
        m_calls.at(index)->gate.open();
    }
    // Fails the call as a request without an answer.
    void fail(int index) { failNow(*m_calls.at(index)); }
    // Fails the call with that error (an APIError, a CodedRefusal, or one already caught), as the
    // service would.
    template<typename Error> void fail(int index, const Error &error)
    {
        if constexpr (std::is_same_v<Error, std::exception_ptr>)
            m_calls.at(index)->error = error;
        else
            m_calls.at(index)->error = std::make_exception_ptr(error);
        m_calls.at(index)->gate.open();
    }
    // Fails every call not answered yet, those made while they fail included. A test calls it
    // before it lets go of what awaits them: a call left waiting keeps its callers' coroutines,
    // and whatever they hold, suspended for good.
    void failUnanswered()
    {
        for (std::size_t index = 0; index < m_calls.size(); ++index) {
            const std::shared_ptr<Call> call = m_calls[index];
            if (!call->gate.isOpen())
                failNow(*call);
        }
    }

private:
    struct Call
    {
        Gate gate;
        std::optional<T> value;
        std::exception_ptr error;
    };

    static void failNow(Call &call)
    {
        call.error = std::make_exception_ptr(APIError::noResponse());
        call.gate.open();
    }

    std::vector<std::shared_ptr<Call>> m_calls;
};

} // namespace TestSupport
