// An idea board whose answers wait for the test, or whose link requests fail at once.
#pragma once

#include "Models/IdeaBoardLink.h"
#include "Networking/APIError.h"
#include "Services/IdeaBoardProviding.h"
#include "Services/PendingAnswers.h"

#include <optional>

namespace TestSupport {

class FakeIdeaBoard final : public IdeaBoardProviding
{
public:
    QCoro::Task<bool> fetchAvailability(Async::CancellationToken token) override
    {
        return availability.next(std::move(token));
    }
    QCoro::Task<IdeaBoardLink> fetchLink(Async::CancellationToken token) override
    {
        if (linkFailure)
            return fail(*linkFailure);
        return links.next(std::move(token));
    }

    PendingAnswers<bool> availability;
    PendingAnswers<IdeaBoardLink> links;
    // When set, link requests fail with it at once.
    std::optional<APIError> linkFailure;

private:
    static QCoro::Task<IdeaBoardLink> fail(APIError error)
    {
        throw error;
        co_return {};
    }
};

} // namespace TestSupport
