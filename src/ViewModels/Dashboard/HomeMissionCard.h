// What a mission card of the home screen shows: the category budget to stay under, the spend bar
// and how urgent the mission is, worked out from the share of the budget spent. The texts are in
// the language and category names of the moment the card was made.
#pragma once

#include "Models/Mission.h"
#include "ViewModels/Dashboard/HomeTone.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct HomeMissionCard
{
    enum class Status { onTrack, risk, critical };

    // The mission's category, which identifies it among the missions.
    QString category;
    QString title;
    // The spend share kept within 0 to 1, for the bar.
    double barFraction = 0;
    QString statusLabel;
    // Of the header, glow, bar and status text together.
    HomeTone::Value statusTone = HomeTone::Brand;
    QString xpText;
    QString coinsText;
    // The coins it pays, for a screen reader to say with their unit.
    qint64 coins = 0;

    // Critical from 0.8 of the budget spent, at risk from 0.5, else on track.
    static Status statusOf(double spentFraction);
    static HomeTone::Value toneOf(Status status);
    // The status and the days left, joined by an en dash: "Critical – 3 days left".
    static QString labelOf(Status status, qint64 daysRemaining);
    // "Stay under Groceries budget": the listed name of the category, else its raw value.
    static QString titleFor(const QString &category);

    static HomeMissionCard from(const Mission &mission);
    static std::array<ListRole<HomeMissionCard>, 8> roles();

    friend bool operator==(const HomeMissionCard &, const HomeMissionCard &) = default;
};
