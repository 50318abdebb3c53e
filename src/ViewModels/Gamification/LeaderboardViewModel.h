// The weekly and monthly XP boards of the leaderboard screen, as the service ranks and sends
// them; the model only fetches and keeps them. A board with no entries is a present board.
//
// Main thread only; bound to its screen: destroying the model stops its requests. Loads may
// overlap; each assigns its own answers, the last to end winning, and the first to end lowers
// isLoading. No operation throws.
//
// Notifications: the boards on every assignment; isLoading and error only on a real change.
#pragma once

#include "Models/LeaderboardResponse.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class GamificationService;

class LeaderboardViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    explicit LeaderboardViewModel(std::shared_ptr<GamificationService> service,
                                  QObject *parent = nullptr);

    const std::optional<LeaderboardResponse> &weekly() const { return m_weekly; }
    const std::optional<LeaderboardResponse> &monthly() const { return m_monthly; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // In the language chosen at the moment of the call.
    static QString loadFailedText();

    // The first load, while no weekly board is held: a board that fails is absent, and a
    // missing weekly board is the one failure told. A missing monthly board alone waits for a
    // refresh.
    QCoro::Task<> loadIfNeeded();
    // Both boards again; a board that fails keeps what is shown, and nothing is told.
    QCoro::Task<> refresh();

Q_SIGNALS:
    void weeklyChanged();
    void monthlyChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    enum class Failed { clears, keeps };
    // Fetches both at once and applies the weekly board first; false when the model went.
    QCoro::Task<bool> fetchBoards(Failed failed);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<GamificationService> m_service;
    std::optional<LeaderboardResponse> m_weekly;
    std::optional<LeaderboardResponse> m_monthly;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &LeaderboardViewModel::errorChanged};

    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
