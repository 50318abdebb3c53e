// The one way events leave the application: tagged with the onboarding arm where it matters,
// stripped of anything that could carry money, identity or contact details, and cut short.
#pragma once

#include "Services/AnalyticsEvent.h"
#include "Services/AnalyticsSignal.h"
#include "Services/OnboardingArm.h"

#include <QMap>
#include <QString>

#include <optional>

using AnalyticsParameters = QMap<QString, QString>;

// Synchronous, from any thread; with analytics off it returns at once and keeps nothing.
void trackAnalyticsEvent(AnalyticsEvent event, const AnalyticsParameters &parameters = {});
// The analytics hook of the stores: sends the signal's event with its parameters.
void trackAnalyticsSignal(const AnalyticsSignal &signal);

// What trackAnalyticsEvent keeps of the parameters: keys naming an amount, balance, merchant,
// e-mail, name, phone, address, account, institution, IBAN, BSB, card, token or password are
// dropped whatever their case; other values are cut to their first 64 user-perceived
// characters.
AnalyticsParameters scrubbedAnalyticsParameters(const AnalyticsParameters &parameters);

// "region" and "suggested_region", each only when known.
AnalyticsParameters regionAnalyticsParameters(const std::optional<QString> &region,
                                              const std::optional<QString> &suggestedRegion);

// The arm stored for the signed-in user; none while signed out.
std::optional<OnboardingArm> currentArmForAnalytics();
