// What a challenge card of the home screen shows of a joined challenge: the compact card of a
// daily challenge (symbol, name, reward, call to action, or its muted finished look) and the wider
// card of a running one (progress bar, caption, countdown). The texts are in the language of the
// moment the card was made.
#pragma once

#include "Models/UserChallenge.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/HomeTone.h"
#include "ViewModels/KeyedListModel.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

struct HomeChallengeCard
{
    QString id;
    QString name;
    QString description;
    QString symbol;
    QString actionLabel;
    // Only the status "completed", exactly, finishes a challenge.
    bool isCompleted = false;
    QString coinsText;
    // The coins it pays, for a screen reader to say with their unit.
    qint64 coins = 0;
    // The progress kept within 0 to 1, for the bar.
    double barFraction = 0;
    HomeTone::Value barTone = HomeTone::Brand;
    // Empty when the challenge has no caption.
    QString caption;
    HomeTone::Value captionTone = HomeTone::Secondary;
    QString countdown;

    // A capped challenge's colour: red from 0.8 of its cap, orange from 0.5, else brand green;
    // none for any other progress kind.
    static std::optional<HomeTone::Value> capTone(const UserChallenge &challenge);

    static HomeChallengeCard from(const UserChallenge &challenge,
                                  const QDateTime &now = DayClock::shared()->now());
    static std::array<ListRole<HomeChallengeCard>, 13> roles();

    friend bool operator==(const HomeChallengeCard &, const HomeChallengeCard &) = default;
};
