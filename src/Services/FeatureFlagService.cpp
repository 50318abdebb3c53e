#include "Services/FeatureFlagService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/FeatureFlagRouter.h"

FeatureFlagService::FeatureFlagService(APIClient &client)
    : m_client(client)
{ }

FeatureFlagService::FeatureFlagService()
    : FeatureFlagService(APIClient::shared())
{ }

QCoro::Task<QMap<QString, bool>> FeatureFlagService::fetchFlags() const
{
    auto requesting
            = m_client.request<FeatureFlagRouter, QMap<QString, bool>>(FeatureFlagRouter::flags());
    co_return co_await requesting;
}

QCoro::Task<ExperimentsResponse> FeatureFlagService::fetchExperiments() const
{
    auto requesting = m_client.request<FeatureFlagRouter, ExperimentsResponse>(
            FeatureFlagRouter::experiments());
    co_return co_await requesting;
}
