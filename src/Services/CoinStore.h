// The user's coin wallet for every screen of the game layer: the balance, and the perks bought
// with coins that the user holds now (PerkID raw values such as "cashflow_forecast_7d"; a screen
// unlocks a perk's feature while its identifier is listed), and a new level that waits to be
// celebrated. The service tells of a new level on one profile only, and every profile any screen
// reads passes through here, so a level first read by a screen that does not celebrate (the
// rewards hub, the profile screen) still waits for the first screen that does; it is celebrated
// once, wherever the user sees it first.
//
// Lives on the main thread, where every change of the wallet is made. Every answer that carries
// the wallet comes from a request that noted signOutGeneration() before it left, and is applied
// only while no sign-out has happened since: an answer that straddles a sign-out never gives the
// next user the previous user's coins or perks.
#pragma once

#include "Services/BudgetSuggesting.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CoinStore
    : public QObject
    , public std::enable_shared_from_this<CoinStore>
{
    Q_OBJECT
    // Notifies only on a real change. 0 until a balance was read: ask knowsBalance() before
    // stating it.
    Q_PROPERTY(qint64 coins READ coins NOTIFY coinsChanged)
    // A balance was read since the start or the last sign-out.
    Q_PROPERTY(bool knowsBalance READ knowsBalance NOTIFY knowsBalanceChanged)
    // Notifies whenever the level that waits changes.
    Q_PROPERTY(bool levelUpWaiting READ levelUpWaiting NOTIFY levelUpWaitingChanged)

public:
    // Always owned by a shared_ptr: answers on their way keep the store they are meant for alive.
    explicit CoinStore(std::shared_ptr<BudgetSuggesting> service);

    // The one installed; none stops the program.
    static std::shared_ptr<CoinStore> shared();
    static void setShared(std::shared_ptr<CoinStore> store);

    qint64 coins() const { return m_coins.value_or(0); }
    bool knowsBalance() const { return m_coins.has_value(); }
    // Told by entitlementsChanged, only on a real change: an equal list in the same order is no
    // change, the same perks in another order are.
    const QStringList &entitlements() const { return m_entitlements; }
    // The profile that told of the new level that waits, which names it: held from a profile with
    // levelChanged until levelUpCelebrated() or a sign-out.
    const std::optional<GamificationProfile> &levelUp() const { return m_levelUp; }
    bool levelUpWaiting() const { return m_levelUp.has_value(); }
    // Main thread: a screen has shown the level-up, or the user closed it.
    void levelUpCelebrated();
    // Main thread: tells a screen model of levelUp() for the model's life, from a level that waits
    // already, so that its level-up flag and the profile it celebrates with follow the wallet.
    void mirrorLevelUp(QObject &model,
                       std::function<void(const std::optional<GamificationProfile> &)> levelUp);

    // Noted by a request that will carry the wallet, before it leaves; from any thread.
    qint64 signOutGeneration() const { return m_signOutGeneration; }

    // From any thread; applied on the main thread, and only while signOutGeneration() is still
    // the one noted before the request left. A profile without entitlements holds no perks.
    void applyProfile(const GamificationProfile &profile, qint64 signOutGeneration);
    // For an answer that reports the balance alone, such as an assistant reply: the perks stay as
    // they are.
    void applyBalance(qint64 coins, qint64 signOutGeneration);

    // Reloads the wallet from the game profile, and tells of the profile read with
    // profileRefreshed, once the wallet holds it: a screen that shows the profile follows what
    // was done elsewhere. A failed load changes nothing and tells no one; never throws.
    QCoro::Task<> refresh();

    // From any thread, and synchronous for what matters: when it returns, no answer of a request
    // that left before it can change the wallet any more. The wallet itself empties on the main
    // thread (at once when called there).
    static void clearForSignOut();

Q_SIGNALS:
    void coinsChanged();
    void knowsBalanceChanged();
    void entitlementsChanged();
    void levelUpWaitingChanged();
    void profileRefreshed(const GamificationProfile &profile);

private:
    // Runs the change on the main thread while the generation still holds.
    void applyFenced(qint64 signOutGeneration, std::function<void(CoinStore &)> change);
    void setCoins(std::optional<qint64> coins);
    void setEntitlements(const QStringList &entitlements);
    void setLevelUp(std::optional<GamificationProfile> profile);

    std::shared_ptr<BudgetSuggesting> m_service;
    std::optional<qint64> m_coins;
    QStringList m_entitlements;
    std::optional<GamificationProfile> m_levelUp;
    std::atomic<qint64> m_signOutGeneration = 0;
};
