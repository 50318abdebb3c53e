// The service's feature flags and experiment assignments for the signed-in user.
#pragma once

#include "Models/ExperimentsResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

class APIClient;

class FeatureFlagService
{
public:
    // The client must outlive the service.
    explicit FeatureFlagService(APIClient &client);
    // Over the shared client.
    FeatureFlagService();

    // Flag name to on or off. Throws the client's APIError.
    QCoro::Task<QMap<QString, bool>> fetchFlags(Async::CancellationToken token) const;
    // Throws the client's APIError.
    QCoro::Task<ExperimentsResponse> fetchExperiments(Async::CancellationToken token) const;

private:
    APIClient &m_client;
};
