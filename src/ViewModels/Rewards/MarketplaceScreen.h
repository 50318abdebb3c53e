// The state behind the coin store screen: its model, the shared wallet's balance, the XP boost
// state it was opened with, the banner, the perk cards, and the one spend being confirmed.
//
// The boost state is a snapshot the presenter gives at construction; the "Saved!" and "2× Active"
// outcomes live with this screen's model, so a store opened anew starts without them.
// An offer asks for its confirmation sheet with the sheet's own model; while that sheet stands,
// no other offer asks for one. A confirmed spend awaits the model's call, then the wallet's
// reload, then closes its sheet, whether the spend went through or not. Cancelling closes the
// sheet at once while a confirmed spend runs on; that spend then closes nothing opened since.
//
// Main thread only. Destroying the screen stops its work.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Components/SpendConfirmation.h"
#include "ViewModels/Gamification/MarketplaceViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Rewards/PerkCardRow.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CoinStore;
class GamificationService;

class MarketplaceScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(bool boostActive READ boostActive WRITE setBoostActive NOTIFY xpBoostLabelChanged)
    Q_PROPERTY(QString boostTimeRemaining READ boostTimeRemaining WRITE setBoostTimeRemaining NOTIFY
                       xpBoostLabelChanged)
    // Ready once the listing and the balance were read; a failure of either before that fails
    // the store.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double coins READ coinsNumber NOTIFY coinsChanged)
    // Empty when nothing failed.
    Q_PROPERTY(QString bannerMessage READ bannerMessage NOTIFY bannerMessageChanged)
    // Empty while the power-up shows its price.
    Q_PROPERTY(QString streakShieldLabel READ streakShieldLabel NOTIFY streakShieldLabelChanged)
    Q_PROPERTY(QString xpBoostLabel READ xpBoostLabel NOTIFY xpBoostLabelChanged)
    Q_PROPERTY(KeyedListModelBase *perks READ perks CONSTANT)
    Q_PROPERTY(double streakShieldCost READ streakShieldCostNumber CONSTANT)
    Q_PROPERTY(double xpBoostCost READ xpBoostCostNumber CONSTANT)

public:
    static constexpr qint64 StreakShieldCost = 50;
    static constexpr qint64 XpBoostCost = 100;

    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
        std::shared_ptr<CoinStore> coins;
    };

    // Over its installed wiring.
    explicit MarketplaceScreen(QObject *parent = nullptr);
    MarketplaceScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~MarketplaceScreen() override;

    // The banner shows a spend's failure before a listing's: a failed spend must not go
    // unreported behind an older load error.
    static QString bannerMessageOf(const MarketplaceViewModel &model);
    // The XP Boost card's capsule: "2× Active" once bought on this screen, else the state the
    // screen was opened with; empty for the price button.
    static QString xpBoostLabelOf(bool boughtHere, bool boostActive,
                                  const QString &boostTimeRemaining);
    static bool isShort(qint64 balance, qint64 cost) { return balance < cost; }

    MarketplaceViewModel &model() { return m_model; }
    bool boostActive() const { return m_boostActive; }
    void setBoostActive(bool active);
    QString boostTimeRemaining() const { return m_boostTimeRemaining; }
    void setBoostTimeRemaining(const QString &remaining);
    ScreenState *state() { return &m_state; }
    qint64 coins() const;
    QString bannerMessage() const { return bannerMessageOf(m_model); }
    QString streakShieldLabel() const;
    QString xpBoostLabel() const;
    KeyedListModelBase *perks() { return &m_perkRows; }
    double coinsNumber() const { return double(coins()); }
    static double streakShieldCostNumber() { return double(StreakShieldCost); }
    static double xpBoostCostNumber() { return double(XpBoostCost); }

    // Each time the screen is shown: the perks unless held, then the balance.
    Q_INVOKABLE void appear();
    // The listing again; the balance stays as it is.
    QCoro::Task<> refresh() override;
    // Ask for the spend sheet (spendConfirmationRequested); nothing while the balance is short
    // of the price, for a perk no longer listed, or while a spend sheet stands.
    Q_INVOKABLE void offerPerk(const QString &perkId);
    Q_INVOKABLE void offerStreakShield();
    Q_INVOKABLE void offerXpBoost();
    // The spend sheet has gone, whatever closed it.
    Q_INVOKABLE void confirmationClosed();

Q_SIGNALS:
    void coinsChanged();
    void bannerMessageChanged();
    void streakShieldLabelChanged();
    void xpBoostLabelChanged();
    // The spend sheet to present at once with its model, which is the screen's until
    // confirmationClosed(), then goes with the sheet it was shown in.
    void spendConfirmationRequested(SpendConfirmation *confirmation);

private:
    enum class SpendKind { Perk, StreakShield, XpBoost };
    struct Spend
    {
        SpendKind kind;
        QString perkId;
        QString name;
        qint64 cost = 0;
    };

    // What the appearance that ended leaves the store showing.
    void showAppearance();
    void offer(const Spend &spend);
    void confirm(const Spend &spend);
    QCoro::Task<> run(Spend pending, QPointer<SpendConfirmation> confirmation,
                      Async::CancellationToken stop);
    void updatePerkRows();

    Dependencies m_dependencies;
    MarketplaceViewModel m_model;
    ScreenState m_state;
    KeyedListModel<PerkCardRow> m_perkRows;
    bool m_boostActive = false;
    QString m_boostTimeRemaining;
    QPointer<SpendConfirmation> m_confirmation;
    // Renewed at each appearance.
    Async::CancellationScope m_appearance;
    // Last: its destruction stops every spend while everything else still stands.
    Async::CancellationScope m_life;
};
