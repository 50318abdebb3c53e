// The one challenge detail a screen keeps standing over its lists of challenges to join and
// joined: opening one ends the model of the one before. The one standing takes its challenge's
// texts from every answer of those lists that still has it, so that it follows a switch of
// language with the screen that opened it; a challenge no longer listed (just joined, or ended)
// keeps the texts it shows.
//
// Main thread only.
#pragma once

#include "Models/ChallengeDefinition.h"
#include "Models/UserChallenge.h"
#include "ViewModels/Challenges/ChallengeDetailModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DayClock;

class StandingChallengeDetail
{
public:
    // The details are `owner`'s children, which live no longer than it; a joined challenge's
    // countdown counts from `clock`'s today.
    StandingChallengeDetail(QObject &owner, std::shared_ptr<DayClock> clock);

    // The detail of the challenge to join listed in `offered` with the id, whose start calls
    // `join`; null for an id not listed.
    ChallengeDetailModel *open(const QList<ChallengeDefinition> &offered, const QString &id,
                               std::function<void()> join);
    // The detail of the joined challenge listed in `joined` with the id; null for one not listed.
    ChallengeDetailModel *open(const QList<UserChallenge> &joined, const QString &id);
    // The lists as an answer brought them.
    void retell(const QList<ChallengeDefinition> &offered, const QList<UserChallenge> &joined);

private:
    ChallengeDetailModel *keep(ChallengeDetailModel *detail);

    QObject &m_owner;
    const std::shared_ptr<DayClock> m_clock;
    QPointer<ChallengeDetailModel> m_detail;
};
