// The challenges screen's cards as rows: a daily mission, a challenge the user can join, and one
// the user has joined.
#pragma once

#include "Models/ChallengeDefinition.h"
#include "Models/UserChallenge.h"
#include "ViewModels/KeyedListModel.h"

#include <QDateTime>
#include <QString>

#include <array>

// from() fills this by designated initialisers, which C++ accepts only in declaration order, so
// fields moved here must be moved there as well.
struct DailyMissionRow
{
    QString id;
    // As the service sends it.
    QString name;
    qint64 coinReward = 0;
    double progressFraction = 0;
    QString icon;
    QString actionLabel;

    static DailyMissionRow from(const UserChallenge &mission);

    // Compares all the fields, the fraction exactly; a field added later is compared without a
    // change here.
    bool operator==(const DailyMissionRow &) const = default;

    // The strings are the names the fields are published under. The entry count is part of the
    // return type, so publishing another field means raising the 6 as well; one entry too many
    // does not compile.
    static std::array<ListRole<DailyMissionRow>, 6> roles()
    {
        return {listRole<&DailyMissionRow::id>("missionId"),
                listRole<&DailyMissionRow::name>("name"),
                listRole<&DailyMissionRow::coinReward>("coinReward"),
                listRole<&DailyMissionRow::progressFraction>("progressFraction"),
                listRole<&DailyMissionRow::icon>("icon"),
                listRole<&DailyMissionRow::actionLabel>("actionLabel")};
    }
};

// Has no status, progress or countdown, since a definition describes a challenge and not a user's
// run of it.
struct JoinableChallengeRow
{
    // The definition's id, whereas a joined row carries the id of the user's own challenge.
    QString id;
    // As the service sends them.
    QString name;
    QString description;
    qint64 durationDays = 0;
    qint64 xpReward = 0;
    qint64 coinReward = 0;

    static JoinableChallengeRow from(const ChallengeDefinition &definition);

    bool operator==(const JoinableChallengeRow &) const = default;

    // The id and description go out as "challengeId" and "challengeDescription", the same names
    // the joined rows use.
    static std::array<ListRole<JoinableChallengeRow>, 6> roles()
    {
        return {listRole<&JoinableChallengeRow::id>("challengeId"),
                listRole<&JoinableChallengeRow::name>("name"),
                listRole<&JoinableChallengeRow::description>("challengeDescription"),
                listRole<&JoinableChallengeRow::durationDays>("durationDays"),
                listRole<&JoinableChallengeRow::xpReward>("xpReward"),
                listRole<&JoinableChallengeRow::coinReward>("coinReward")};
    }
};

// Labels and countdown are stored as finished text, so a row does not follow a new language or a
// new day by itself: it has to be built again with from().
struct JoinedChallengeRow
{
    QString id;
    QString name;
    QString description;
    QString statusLabel;
    // ChallengeCardTint values.
    int statusTint = 0;
    // Empty when the card shows no progress.
    QString progressText;
    // Between 0 and 1 once from() has filled it.
    double progressFraction = 0;
    int progressTint = 0;
    QString countdown;
    // Taken at the same moment as the countdown text, so the two are replaced together.
    bool countdownUrgent = false;
    qint64 xpReward = 0;
    qint64 coinReward = 0;

    // The countdown as of `now`.
    static JoinedChallengeRow from(const UserChallenge &challenge, const QDateTime &now);

    bool operator==(const JoinedChallengeRow &) const = default;

    static std::array<ListRole<JoinedChallengeRow>, 12> roles()
    {
        return {listRole<&JoinedChallengeRow::id>("challengeId"),
                listRole<&JoinedChallengeRow::name>("name"),
                listRole<&JoinedChallengeRow::description>("challengeDescription"),
                listRole<&JoinedChallengeRow::statusLabel>("statusLabel"),
                listRole<&JoinedChallengeRow::statusTint>("statusTint"),
                listRole<&JoinedChallengeRow::progressText>("progressText"),
                listRole<&JoinedChallengeRow::progressFraction>("progressFraction"),
                listRole<&JoinedChallengeRow::progressTint>("progressTint"),
                listRole<&JoinedChallengeRow::countdown>("countdown"),
                listRole<&JoinedChallengeRow::countdownUrgent>("countdownUrgent"),
                listRole<&JoinedChallengeRow::xpReward>("xpReward"),
                listRole<&JoinedChallengeRow::coinReward>("coinReward")};
    }
};
