/*
 * Reads a goal's saving plan from the service's JSON and words its status for display. The status
 * stays the raw text, so one this application does not know still decodes. Only
 * goalPlanStatusLabel turns it into a label, by asking knownStatusLabel first and falling back to
 * the shared label for unknown statuses.
 */
#include "Models/GoalPlan.h"

#include "Models/UnknownStatusLabel.h"
#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

namespace {

// Each label is written out at its call so that the translation tools find it.
std::optional<QString> knownStatusLabel(QStringView status)
{
    if (status == u"realistic")
        return AppLanguage::localized("Realistic", "goal plan status");
    if (status == u"tight")
        return AppLanguage::localized("Tight", "goal plan status");
    if (status == u"not_realistic")
        return AppLanguage::localized("Not realistic", "goal plan status");
    if (status == u"reached")
        return AppLanguage::localized("Reached", "goal plan status");
    if (status == u"needs_info")
        return AppLanguage::localized("Needs more info", "goal plan status");
    if (status == u"no_date")
        return AppLanguage::localized("No date", "goal plan status");
    // None rather than a fallback text, so that the caller words an unknown status. "Tight" ends
    // here too, since only "tight" matches.
    return std::nullopt;
}

} // namespace

GoalPlan GoalPlan::decode(const Decoder &decoder)
{
    // The values fill the members in declaration order. Most are texts, so two swapped lines would
    // still compile and put a date where an amount belongs.
    return {decoder.decode<QString>("status"),
            decoder.decode<QString>("reasonCode"),
            decoder.decode<QString>("message"),
            decoder.decodeIfPresent<QString>("targetDate"),
            decoder.decodeIfPresent<QString>("targetDateSource"),
            decoder.decodeIfPresent<GoalPlanRequired>("required"),
            decoder.decodeIfPresent<GoalPlanSpare>("spare"),
            decoder.decodeIfPresent<QString>("suggestedDate"),
            decoder.decodeIfPresent<QString>("earliestRealisticDate"),
            decoder.decodeIfPresent<QString>("neededPerMonth"),
            decoder.decodeIfPresent<QString>("shortfallPerMonth"),
            decoder.decodeIfPresent<GoalPlanAssumptions>("assumptions")};
}

QString goalPlanStatusLabel(QStringView status)
{
    if (std::optional<QString> label = knownStatusLabel(status))
        return *std::move(label);
    return unknownStatusLabel();
}
