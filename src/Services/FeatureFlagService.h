// The service's feature flags and experiment assignments for the signed-in user.
#pragma once

#include "Models/ExperimentsResponse.h"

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
    QCoro::Task<QMap<QString, bool>> fetchFlags() const;
    // Throws the client's APIError.
    QCoro::Task<ExperimentsResponse> fetchExperiments() const;

private:
    APIClient &m_client;
};
