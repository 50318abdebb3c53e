// A challenge the user has joined: how far it has come, what it earns, until when, and the
// service's hints for showing it (see ChallengeCardPresentation).
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct UserChallenge
{
    QString id;
    QString challengeName;
    QString challengeDescription;
    // "spending", "action", "trivia" or another kind.
    QString challengeType;
    // "daily_checkin", "review_transactions", "rate_a_purchase", "daily_trivia",
    // "spending_check" or another challenge.
    QString challengeSlug;
    // Decimal texts.
    QString progress;
    std::optional<QString> targetValue;
    // "active", "completed", "failed", "expired", or one this application does not know (see
    // challengeStatusLabel).
    QString status;
    // Dates as the service writes them (read them with parseServerDate).
    QString enrolledAt;
    QString expiresAt;
    qint64 xpReward = 0;
    qint64 coinReward = 0;
    // "survival", "cap", "achievement" or another kind.
    std::optional<QString> progressKind;
    // Under the key "progressFraction".
    std::optional<double> serverProgressFraction;
    // A caption the service wrote, shown as it is.
    std::optional<QString> progressLabel;
    // A symbol name, looked up in the symbol table only.
    std::optional<QString> icon;
    std::optional<QString> actionLabel;
    // Wire values of ChallengeInteraction and ChallengeDestination, or texts this application
    // does not know.
    std::optional<QString> interaction;
    std::optional<QString> destination;
    std::optional<bool> isDaily;

    // Decimal texts must be JSON strings; an optional member of the wrong JSON type still fails.
    static UserChallenge decode(const Decoder &decoder);

    // The service's fraction when it sent one, kept within 0 to 1. Otherwise progress over target,
    // at most 1 but negative for a negative progress; 0 when the target is absent, not above zero,
    // or either text does not read as a wire number (WireNumber::parseDouble: "nan" and "inf" do
    // not).
    double progressFraction() const;
    // The service's label when it sent a non-empty one. Without a label, a challenge with a
    // progress kind or of type "spending" has no caption; any other gets "12 of 20" from its
    // progress and target cut toward zero, when both read as numbers, the target is above zero
    // and both whole parts fit in 64 bits.
    std::optional<QString> progressText() const;
};

// The challenge status for display: "active", "completed", "failed" and "expired" (exactly) in
// the user's language; any other text as unknownStatusLabel().
QString challengeStatusLabel(QStringView status);
