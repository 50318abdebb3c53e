/*
 * Derives a quest's card from two inputs, its progress and its days left. The progress becomes a
 * stage, which picks both label and tone, and also feeds the ring and the percent text, each
 * clamped on its own. The deadline is worded apart from the stage, so a finished quest still shows
 * its days.
 */
#include "ViewModels/Dashboard/HomeQuestCard.h"

#include "Shared/AppLanguage.h"
#include "Shared/PercentText.h"

#include <algorithm>

HomeQuestCard::Stage HomeQuestCard::stageOf(double progress)
{
    // The bounds run downwards so that the first one reached is the highest: 0.8 passes three of
    // them and stops at almost there. Progress above 1 is still complete, while negative progress
    // or NaN reaches none and counts as just started.
    if (progress >= 1)
        return Stage::complete;
    if (progress >= 0.75)
        return Stage::almostThere;
    if (progress >= 0.5)
        return Stage::halfway;
    if (progress >= 0.25)
        return Stage::onTrack;
    return Stage::justStarted;
}

QString HomeQuestCard::labelOf(Stage stage)
{
    switch (stage) {
    case Stage::complete:
        return AppLanguage::localized("Complete", "quest stage");
    case Stage::almostThere:
        return AppLanguage::localized("Almost There", "quest stage");
    case Stage::halfway:
        return AppLanguage::localized("Halfway", "quest stage");
    case Stage::onTrack:
        return AppLanguage::localized("On Track", "quest stage");
    case Stage::justStarted:
        break;
    }
    return AppLanguage::localized("Just Started", "quest stage");
}

HomeTone::Value HomeQuestCard::toneOf(Stage stage)
{
    switch (stage) {
    // Five stages share three tones, so the colour alone does not tell a complete quest from an
    // almost complete one; the label does.
    case Stage::complete:
    case Stage::almostThere:
        return HomeTone::Blue;
    case Stage::halfway:
        return HomeTone::Cyan;
    case Stage::onTrack:
    case Stage::justStarted:
        break;
    }
    return HomeTone::Amber;
}

QString HomeQuestCard::deadlineText(std::optional<qint64> daysRemaining)
{
    // The missing value has to be ruled out before the number is read. Zero then gets its own
    // words, and anything else, such as 3 or -2, goes to the plural text.
    if (!daysRemaining)
        return AppLanguage::localized("No deadline");
    if (*daysRemaining == 0)
        return AppLanguage::localized("Ends today");
    return AppLanguage::localizedPlural("%n days left", *daysRemaining);
}

QString HomeQuestCard::percentOf(double progress)
{
    // NaN fails every comparison and ends at 0 with the rest of the out-of-range values.
    const double percent = PercentText::wholePercentsReached(progress);
    // Progress of 1.5 comes out as 150 percent and is held at 100.
    return PercentText::format(percent > 0 ? std::min(percent, 100.0) : 0.0, 0);
}

HomeQuestCard HomeQuestCard::from(const CurrentQuest &quest)
{
    // Read once so that ring, percent and stage agree. At 0.999 the ring is almost closed, the
    // text says 99 and the stage is still almost there: a quest looks finished only from 1 on.
    const double progress = quest.progress();
    const Stage reached = stageOf(progress);
    return {.id = quest.id,
            .name = quest.name,
            .ringFraction = progress > 0 ? std::min(progress, 1.0) : 0,
            .percentText = percentOf(progress),
            .stageLabel = labelOf(reached),
            .stageTone = toneOf(reached),
            .deadlineLabel = deadlineText(quest.daysRemaining),
            .rewardText = AppLanguage::localized("+%1 XP").arg(quest.xpReward)};
}

std::array<ListRole<HomeQuestCard>, 8> HomeQuestCard::roles()
{
    return {listRole<&HomeQuestCard::id>("questId"),
            listRole<&HomeQuestCard::name>("name"),
            listRole<&HomeQuestCard::ringFraction>("ringFraction"),
            listRole<&HomeQuestCard::percentText>("percentText"),
            listRole<&HomeQuestCard::stageLabel>("stageLabel"),
            listRole<&HomeQuestCard::stageTone>("stageTone"),
            listRole<&HomeQuestCard::deadlineLabel>("deadlineLabel"),
            listRole<&HomeQuestCard::rewardText>("rewardText")};
}
