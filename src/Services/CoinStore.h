// The user's standing in the game layer for every screen that shows it: the game profile (XP,
// level, streak, badges), the coin balance, the perks bought with coins that the user holds now
// (PerkID raw values such as "cashflow_forecast_7d"; a screen unlocks a perk's feature while its
// identifier is listed), and a new level that waits to be celebrated. Every profile any screen
// reads passes through here and every screen that shows a figure of it follows this one, so the
// home screen, the rewards hub and the store never disagree. The service tells of a new level on
// one profile only, so a level first read by one screen still waits for the first screen that
// celebrates it; it is celebrated once, wherever the user sees it first.
//
// Lives on the main thread, where every change is made. Every answer that carries the standing
// comes from a request that took a ticket() before it left. It is applied only while no sign-out
// has happened since (an answer that straddles a sign-out never gives the next user the previous
// user's coins or perks), and only when no answer to a request that left later has been applied
// already: a profile read before a check-in, answered after the check-in's own, never puts the
// figures back.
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

    // When a request that will carry the standing left, and for which user.
    struct Ticket
    {
        qint64 signOutGeneration = 0;
        qint64 departure = 0;
    };
    // Taken by such a request before it leaves; from any thread. Each ticket leaves after the one
    // before it.
    Ticket ticket();

    // The newest profile read since the start or the last sign-out; told by profileChanged.
    const std::optional<GamificationProfile> &profile() const { return m_profile; }

    // From any thread; applied on the main thread, and only while the ticket's sign-out
    // generation holds and no later ticket's answer is applied. A profile without entitlements
    // holds no perks. A profile's new level waits to be celebrated even when a later answer came
    // first: the level it names is the one reached.
    void applyProfile(const GamificationProfile &profile, Ticket ticket);
    // For an answer that reports the balance alone, such as an assistant reply: the profile and
    // the perks stay as they are.
    void applyBalance(qint64 coins, Ticket ticket);

    // Reads the game profile again, after something changed it (a check-in, a completion, a
    // purchase, a donation), so that every screen follows. A failed read changes nothing; never
    // throws.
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
    void profileChanged();

private:
    // Runs the change on the main thread while the generation still holds.
    void applyFenced(Ticket ticket, std::function<void(CoinStore &)> change);
    // Whether an answer to `ticket` is newer than what `applied` holds, which it then records.
    static bool takesTurn(qint64 &applied, Ticket ticket);
    void setProfile(std::optional<GamificationProfile> profile);
    void setCoins(std::optional<qint64> coins);
    void setEntitlements(const QStringList &entitlements);
    void setLevelUp(std::optional<GamificationProfile> profile);

    std::shared_ptr<BudgetSuggesting> m_service;
    std::optional<GamificationProfile> m_profile;
    std::optional<qint64> m_coins;
    QStringList m_entitlements;
    std::optional<GamificationProfile> m_levelUp;
    std::atomic<qint64> m_signOutGeneration = 0;
    std::atomic<qint64> m_departures = 0;
    // The departures of the answers the profile and the balance come from.
    qint64 m_profileDeparture = 0;
    qint64 m_coinsDeparture = 0;
};
