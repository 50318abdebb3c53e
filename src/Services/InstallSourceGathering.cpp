#include "Services/InstallSourceGathering.h"

#include "Platform/Async.h"
#include "Platform/WorkerPool.h"
#include "Services/AttributionTokenStore.h"

#include <QTimer>

#include <memory>

namespace {

QCoro::Task<InstallSource> gather(const AttributionTokenStore &tokens,
                                  InstallSource::StorefrontCode storefrontCode)
{
    // The token source may block, as an attribution framework's call does: it is read on a worker,
    // so that the time-out can end the wait while it runs.
    auto reading = Async::runBlocking([&tokens] { return tokens.currentToken(); });
    const std::optional<QString> token = co_await reading;
    auto asking = storefrontCode();
    const auto code = co_await asking;
    co_return InstallSource {token, code ? InstallSource::regionCode(*code) : std::nullopt};
}

} // namespace

QCoro::Task<InstallSource> gatherInstallSource(const AttributionTokenStore &tokens,
                                               InstallSource::StorefrontCode storefrontCode,
                                               std::chrono::milliseconds timeout)
{
    auto deadline = std::make_shared<Async::CancellationScope>();
    QTimer::singleShot(timeout, [deadline] { deadline->cancel(); });
    auto gathering = gather(tokens, std::move(storefrontCode));
    auto waiting = Async::withCancellation(std::move(gathering), deadline->token());
    try {
        co_return co_await waiting;
    } catch (const Async::Cancelled &) {
        co_return InstallSource {};
    }
}
