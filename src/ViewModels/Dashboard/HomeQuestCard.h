// What the current-quest card of the home screen shows: the ring, the stage, the deadline and
// the reward, worked out from the quest's progress. The texts are in the language of the moment
// the card was made.
#pragma once

#include "Models/CurrentQuest.h"
#include "ViewModels/Dashboard/HomeTone.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct HomeQuestCard
{
    enum class Stage { justStarted, onTrack, halfway, almostThere, complete };

    QString id;
    QString name;
    // The progress kept within 0 to 1, for the ring.
    double ringFraction = 0;
    QString percentText;
    QString stageLabel;
    HomeTone::Value stageTone = HomeTone::Amber;
    QString deadlineLabel;
    QString rewardText;

    // The first stage whose lower bound the progress reaches: 1, 0.75, 0.5, 0.25.
    static Stage stageOf(double progress);
    static QString labelOf(Stage stage);
    static HomeTone::Value toneOf(Stage stage);
    // "No deadline" without days, "Ends today" for 0, else the days left, negative included.
    static QString deadlineText(std::optional<qint64> daysRemaining);
    // The whole percent with its fraction dropped ("99%" for 0.999, "99 %" in Latin American
    // Spanish), kept within 0% and 100% whatever the amounts made of the progress.
    static QString percentOf(double progress);

    static HomeQuestCard from(const CurrentQuest &quest);
    static std::array<ListRole<HomeQuestCard>, 8> roles();

    friend bool operator==(const HomeQuestCard &, const HomeQuestCard &) = default;
};
