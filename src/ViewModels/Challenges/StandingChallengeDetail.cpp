/*
 * Finds a challenge by its id in the list it is handed, builds the detail model for it and holds
 * that model as the current one. Both ways of opening go through keep(), which retires the model
 * before; later lists are matched against the one still held, by its id.
 */
#include "ViewModels/Challenges/StandingChallengeDetail.h"

#include "ViewModels/Components/DayClock.h"
#include "ViewModels/CppOwnership.h"

#include <algorithm>
#include <utility>

StandingChallengeDetail::StandingChallengeDetail(QObject &owner, std::shared_ptr<DayClock> clock)
    : m_owner(owner)
    , m_clock(std::move(clock))
{ }

ChallengeDetailModel *StandingChallengeDetail::open(const QList<ChallengeDefinition> &offered,
                                                    const QString &id, std::function<void()> join)
{
    const auto definition = std::ranges::find(offered, id, &ChallengeDefinition::id);
    if (definition == offered.end())
        return nullptr;
    auto *detail = keep(new ChallengeDetailModel(*definition, &m_owner));
    QObject::connect(detail, &ChallengeDetailModel::enrollRequested, &m_owner, std::move(join));
    return detail;
}

ChallengeDetailModel *StandingChallengeDetail::open(const QList<UserChallenge> &joined,
                                                    const QString &id)
{
    const auto challenge = std::ranges::find(joined, id, &UserChallenge::id);
    if (challenge == joined.end())
        return nullptr;
    return keep(new ChallengeDetailModel(*challenge, m_clock, &m_owner));
}

void StandingChallengeDetail::retell(const QList<ChallengeDefinition> &offered,
                                     const QList<UserChallenge> &joined)
{
    // The QPointer is null before the first opening and again once the model has been destroyed,
    // for instance along with its owner.
    if (!m_detail)
        return;
    // A detail that can still be started is looked up only among the offered challenges, any other
    // only among the joined ones.
    if (m_detail->canStart()) {
        const auto definition
                = std::ranges::find(offered, m_detail->id(), &ChallengeDefinition::id);
        if (definition != offered.end())
            m_detail->retell(*definition);
        return;
    }
    const auto challenge = std::ranges::find(joined, m_detail->id(), &UserChallenge::id);
    if (challenge != joined.end())
        m_detail->retell(*challenge);
}

ChallengeDetailModel *StandingChallengeDetail::keep(ChallengeDetailModel *detail)
{
    // The deletion waits for the event loop, so a call still running in the old model can return
    // first.
    if (m_detail)
        m_detail->deleteLater();
    m_detail = keptByCpp(detail);
    return detail;
}
