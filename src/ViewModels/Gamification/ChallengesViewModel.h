// The challenges screen's model: the challenges the user can join and those joined, the join and
// the completion, and the split of the joined ones into daily missions and the rest. It also
// keeps the challenge just joined and the one just completed, which the screen turns into a
// banner and a celebration and clears when they are dismissed.
//
// Main thread only; bound to its screen: destroying the model stops its requests. Calls may
// overlap; each applies its own result, the last to end winning. None throws. A failed fetch
// keeps the list on screen; a list that never came fails its page's state, so that no page
// reads as empty for want of an answer. The service words the challenges in the language asked
// for: a switch of language asks for both lists again, in place of a load still on its way, and
// keeps what is shown until they come.
//
// Notifications: isLoading and error only on a real change; the rest on every assignment.
#pragma once

#include "Models/ChallengeDefinition.h"
#include "Models/UserChallenge.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/LanguageReask.h"
#include "ViewModels/Components/ScreenState.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class GamificationService;

class ChallengesViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last failed join or completion; empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // The pages of challenges to join and of those joined; empty when the page has no card (the
    // daily missions stand apart).
    Q_PROPERTY(ScreenState *availableState READ availableState CONSTANT)
    Q_PROPERTY(ScreenState *activeState READ activeState CONSTANT)

public:
    // The screen starts with both lists empty.
    explicit ChallengesViewModel(std::shared_ptr<GamificationService> service,
                                 QList<ChallengeDefinition> available = {},
                                 QList<UserChallenge> active = {}, QObject *parent = nullptr);

    // Both in the service's order.
    const QList<ChallengeDefinition> &available() const { return m_available; }
    const QList<UserChallenge> &active() const { return m_active; }
    bool isLoading() const { return m_isLoading; }
    ScreenState *availableState() { return &m_availableState; }
    ScreenState *activeState() { return &m_activeState; }
    // In the language chosen at the moment of the call.
    static QString loadFailedText();
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<ChallengeDefinition> &enrolledChallenge() const
    {
        return m_enrolledChallenge;
    }
    void setEnrolledChallenge(std::optional<ChallengeDefinition> challenge);
    const std::optional<UserChallenge> &completedChallenge() const { return m_completedChallenge; }
    void setCompletedChallenge(std::optional<UserChallenge> challenge);

    // The daily missions still running; a daily one that ended is in none of the three lists.
    QList<UserChallenge> dailyChallenges() const;
    QList<ChallengeDefinition> nonDailyAvailable() const;
    // Whatever their status.
    QList<UserChallenge> nonDailyActive() const;

    // Both lists at once, applied available first.
    QCoro::Task<> load();
    // Joins the challenge whose definition has the slug as id: the answer joins `active`, every
    // definition of the slug leaves `available`, and the definition becomes enrolledChallenge
    // (none when it was not offered).
    QCoro::Task<> enroll(QString slug);
    // A completion asked for while one of the same slug runs is ignored: a repeated tap must not
    // complete the challenge twice.
    QCoro::Task<> complete(QString slug);
    // A challenge completed elsewhere takes the place of the joined one with its id, when there
    // is one, and becomes completedChallenge in any case. Every completion refreshes the shared
    // coin wallet.
    void applyCompletion(const UserChallenge &challenge);

Q_SIGNALS:
    void availableChanged();
    void activeChanged();
    void isLoadingChanged();
    void errorChanged();
    void enrolledChallengeChanged();
    void completedChallengeChanged();

private:
    void setAvailable(QList<ChallengeDefinition> available);
    void setActive(QList<UserChallenge> active);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<GamificationService> m_service;
    QList<ChallengeDefinition> m_available;
    QList<UserChallenge> m_active;
    bool m_isLoading = false;
    ScreenState m_availableState;
    ScreenState m_activeState;
    LocalizedMessage m_error {this, &ChallengesViewModel::errorChanged};
    std::optional<ChallengeDefinition> m_enrolledChallenge;
    std::optional<UserChallenge> m_completedChallenge;
    QSet<QString> m_completing;

    // The loads' reads; joins and completions run on through a switch of language.
    LanguageReask m_reads {[this] {
        auto loading = load();
    }};
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
