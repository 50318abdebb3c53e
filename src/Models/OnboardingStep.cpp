/*
 * Reads a checklist step and words why it has to wait, choosing the text by the step's id.
 */
#include "Models/OnboardingStep.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

OnboardingStep OnboardingStep::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .title = decoder.decode<QString>("title"),
            .subtitle = decoder.decode<QString>("subtitle"),
            .done = decoder.decode<bool>("done"),
            .ready = decoder.decode<bool>("ready"),
            .route = decoder.decode<QString>("route")};
}

// Looks at the id alone, not at done or ready, so it gives a reason even for a step that need not
// wait.
QString OnboardingStep::waitingReason() const
{
    if (id == u"set_budget"_s)
        return AppLanguage::localized("Available once we've seen a few more transactions.");
    if (id == u"set_goal"_s)
        return AppLanguage::localized("Connect a bank first.");
    // Covers every other id, so an unfamiliar step still gets a text.
    return AppLanguage::localized("Not available yet.");
}
