// A faked e-mail disclosure service whose answers the test gives, for the models that use it.
#pragma once

#include "Services/CDRDisclosureServicing.h"
#include "Services/PendingAnswers.h"

#include <QList>

class FakeCDRDisclosureService : public CDRDisclosureServicing
{
public:
    QCoro::Task<CDRDisclosureState> fetchState(Async::CancellationToken token) override
    {
        return states.next(std::move(token));
    }
    QCoro::Task<bool> setGranted(bool granted, Async::CancellationToken token) override
    {
        sentChoices.append(granted);
        return choices.next(std::move(token));
    }

    TestSupport::PendingAnswers<CDRDisclosureState> states;
    TestSupport::PendingAnswers<bool> choices;
    // In the order they were sent.
    QList<bool> sentChoices;
};

// A state as the service sends it, with a disclosure text to show.
inline CDRDisclosureState disclosureState(bool applies, bool answered, bool granted)
{
    return {applies, granted, answered,
            CDRDisclosure {QStringLiteral("2026-01"),
                           QStringLiteral("Email summaries"),
                           QStringLiteral("Summaries can include your bank data."),
                           {QStringLiteral("Balances"), QStringLiteral("Upcoming bills")},
                           QStringLiteral("I agree."),
                           QStringLiteral("Not now")}};
}
