// The coin store's model: the perks the service sells for coins, and the outcome of the three
// ways of spending coins (a perk, the Streak Shield, the XP boost). After every spend that went
// through, the shared coin wallet is reloaded before the call returns, so every balance in the
// application follows.
//
// Main thread only; bound to its screen: destroying the model stops its requests, and nothing of
// theirs lands afterwards. Calls may overlap; each applies its own outcome, the last to end
// winning. No operation throws: each failure ends in one of the three error texts, and a failed
// listing keeps the perks on screen.
//
// Notifications: perks and boostResult on every assignment; the flags and texts only on a real
// change.
#pragma once

#include "Models/PerkDefinition.h"
#include "Models/XpBoostResult.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class GamificationService;

class MarketplaceViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Each empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString purchaseError READ purchaseErrorText NOTIFY purchaseErrorChanged)
    Q_PROPERTY(QString actionError READ actionErrorText NOTIFY actionErrorChanged)
    // Set by the first streak save that went through, whatever it answered.
    Q_PROPERTY(bool streakSaved READ streakSaved NOTIFY streakSavedChanged)

public:
    explicit MarketplaceViewModel(std::shared_ptr<GamificationService> service,
                                  QObject *parent = nullptr);

    // In the service's order.
    const QList<PerkDefinition> &perks() const { return m_perks; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    std::optional<QString> purchaseError() const { return m_purchaseError.text(); }
    QString purchaseErrorText() const { return m_purchaseError.textOrEmpty(); }
    std::optional<QString> actionError() const { return m_actionError.text(); }
    QString actionErrorText() const { return m_actionError.textOrEmpty(); }
    bool streakSaved() const { return m_streakSaved; }
    // The answer to the last boost that went through.
    const std::optional<XpBoostResult> &boostResult() const { return m_boostResult; }

    // The screen's first load: nothing while perks are held.
    QCoro::Task<> load();
    QCoro::Task<> refresh();
    // The bought perk takes the place of the first held perk with its id.
    QCoro::Task<> purchase(QString perkId);
    QCoro::Task<> saveStreak();
    QCoro::Task<> activateXpBoost();

Q_SIGNALS:
    void perksChanged();
    void isLoadingChanged();
    void errorChanged();
    void purchaseErrorChanged();
    void actionErrorChanged();
    void streakSavedChanged();
    void boostResultChanged();

private:
    // The listing's failure reads `failure`.
    QCoro::Task<> list(LocalizedText failure);
    // Reloads the wallet unless the model has gone meanwhile.
    QCoro::Task<> reloadWallet(Async::CancellationToken token);
    void setPerks(QList<PerkDefinition> perks);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setPurchaseError(const std::optional<LocalizedText> &error);
    void setActionError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<GamificationService> m_service;
    QList<PerkDefinition> m_perks;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &MarketplaceViewModel::errorChanged};
    LocalizedMessage m_purchaseError {this, &MarketplaceViewModel::purchaseErrorChanged};
    LocalizedMessage m_actionError {this, &MarketplaceViewModel::actionErrorChanged};
    bool m_streakSaved = false;
    std::optional<XpBoostResult> m_boostResult;

    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
