// Gathering where this copy of the application was installed from, in time for sign-up.
#pragma once

#include "Networking/Requests/InstallSource.h"

#include <QCoroTask>

#include <chrono>

class AttributionTokenStore;

// Gathers the token and the storefront's country, giving up after `timeout` with an empty install
// source, so that sign-up never waits longer, however slow the token source is; a gathering that
// ends later is dropped, and a token found in time is lost with it. Never fails. The token is read
// on a worker thread, and the token store must outlive that read, which runs on after a time-out
// until the source answers.
QCoro::Task<InstallSource> gatherInstallSource(const AttributionTokenStore &tokens,
                                               InstallSource::StorefrontCode storefrontCode,
                                               std::chrono::milliseconds timeout);
