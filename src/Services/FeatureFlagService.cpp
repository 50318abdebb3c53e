/*
 * Asks the API client for the feature flags and for the experiment assignments, with one coroutine
 * and one route for each. Both hand the token on to the request, and a failed request's exception
 * passes through to whoever awaits.
 */
#include "Services/FeatureFlagService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/FeatureFlagRouter.h"

FeatureFlagService::FeatureFlagService(APIClient &client)
    : m_client(client)
{ }

// The shared client is dereferenced here, so it must exist by the time a service is built this
// way.
FeatureFlagService::FeatureFlagService()
    : FeatureFlagService(*APIClient::shared())
{ }

QCoro::Task<QMap<QString, bool>>
FeatureFlagService::fetchFlags(Async::CancellationToken token) const
{
    auto requesting = m_client.request<FeatureFlagRouter, QMap<QString, bool>>(
            FeatureFlagRouter::flags(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<ExperimentsResponse>
FeatureFlagService::fetchExperiments(Async::CancellationToken token) const
{
    auto requesting = m_client.request<FeatureFlagRouter, ExperimentsResponse>(
            FeatureFlagRouter::experiments(), std::move(token));
    co_return co_await requesting;
}
