/*
 * Works out a mission's card from the share of its budget spent. That share becomes a status
 * first, and the label and the tone are both taken from the status, so the words and the colour
 * cannot disagree. The title and label are looked up as the card is made, so a change of language
 * or category names needs new cards.
 */
#include "ViewModels/Dashboard/HomeMissionCard.h"

#include "Shared/AppLanguage.h"
#include "Shared/CategoryName.h"

#include <algorithm>

HomeMissionCard::Status HomeMissionCard::statusOf(double spentFraction)
{
    // Tested from the highest bound down, because 0.9 passes both. Exactly 0.8 is already critical
    // and exactly 0.5 at risk; a NaN passes neither and counts as on track.
    if (spentFraction >= 0.8)
        return Status::critical;
    if (spentFraction >= 0.5)
        return Status::risk;
    return Status::onTrack;
}

HomeTone::Value HomeMissionCard::toneOf(Status status)
{
    switch (status) {
    case Status::critical:
        return HomeTone::SystemRed;
    case Status::risk:
        return HomeTone::SystemOrange;
    // Leaves the switch for the return below, which also gives a value to a status without a case.
    // With no default label, compilers can warn when a new status is left out.
    case Status::onTrack:
        break;
    }
    return HomeTone::Brand;
}

QString HomeMissionCard::labelOf(Status status, qint64 daysRemaining)
{
    switch (status) {
    case Status::critical:
        return AppLanguage::localizedPlural("Critical – %n days left", daysRemaining);
    case Status::risk:
        return AppLanguage::localizedPlural("Risk – %n days left", daysRemaining);
    case Status::onTrack:
        break;
    }
    return AppLanguage::localizedPlural("On Track – %n days left", daysRemaining);
}

QString HomeMissionCard::titleFor(const QString &category)
{
    // The name is put in after the sentence is translated, so each language can place it where its
    // grammar wants it.
    return AppLanguage::localized("Stay under %1 budget")
            .arg(CategoryName::ListedNames::shared()->name(category).value_or(category));
}

HomeMissionCard HomeMissionCard::from(const Mission &mission)
{
    // The status uses the share as it is and only the bar is clamped: 1.2 of the budget spent is
    // critical with a full bar, and a negative or NaN share is on track with an empty one.
    const double spent = mission.spentFraction();
    const Status reached = statusOf(spent);
    return {.category = mission.category,
            .title = titleFor(mission.category),
            .barFraction = spent > 0 ? std::min(spent, 1.0) : 0,
            .statusLabel = labelOf(reached, mission.daysRemaining),
            .statusTone = toneOf(reached),
            .xpText = AppLanguage::localized("+%1 XP").arg(mission.reward.xp),
            .coinsText = u'+' + QString::number(mission.reward.coins),
            .coins = mission.reward.coins};
}

std::array<ListRole<HomeMissionCard>, 8> HomeMissionCard::roles()
{
    return {listRole<&HomeMissionCard::category>("category"),
            listRole<&HomeMissionCard::title>("title"),
            listRole<&HomeMissionCard::barFraction>("barFraction"),
            listRole<&HomeMissionCard::statusLabel>("statusLabel"),
            listRole<&HomeMissionCard::statusTone>("statusTone"),
            listRole<&HomeMissionCard::xpText>("xpText"),
            listRole<&HomeMissionCard::coinsText>("coinsText"),
            listRole<&HomeMissionCard::coins>("coins")};
}
