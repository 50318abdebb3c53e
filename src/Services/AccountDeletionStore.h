// The one store behind account deletion: whether the service is deleting the account, the
// deletion request (plain, or agreeing to the cash-out the service may demand first), the
// request that cancels a deletion, and, while the deletion screen shows a cancellation the
// service is still carrying out, a status check every 5 seconds until it settles. When the
// service reports the account deleted, the store hands over to onDeleted (the shared store
// forgets the onboarding progress and signs out).
//
// Late answers: refreshes, status checks and deletion requests note `generation` when they start
// and are dropped, with no text, when it has moved; stopCancelCheck() moves it, and so does
// every operation that starts a new deletion or cancellation. A sign-out moves it at once and
// also fences the cancellation request's answer, so nothing the service says about one user's
// account reaches the next session.
//
// Short announcements for assistive technologies are emitted as `announcement`; the screen
// speaks them. Main thread only, but for clearForSignOut().
#pragma once

#include "Models/DeletionRefusal.h"
#include "Models/PendingDeletion.h"
#include "Platform/Async.h"
#include "Shared/LocalizedMessage.h"
#include "Shared/LocalizedText.h"

#include <QCoroTask>
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AccountDeleting;
struct DeletionOutcome;

class AccountDeletionStore
    : public QObject
    , public std::enable_shared_from_this<AccountDeletionStore>
{
    Q_OBJECT
    Q_PROPERTY(bool hasPendingDeletion READ hasPendingDeletion NOTIFY pendingChanged)
    // The service is carrying out a cancellation of the pending deletion.
    Q_PROPERTY(bool isCancelling READ isCancelling NOTIFY pendingChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY pendingChanged)
    // Why the pending deletion is held up; empty when it is not.
    Q_PROPERTY(QString blockedNotice READ blockedNotice NOTIFY pendingChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // The service asks the user to agree to a cash-out first; its sentence is the refusal text.
    Q_PROPERTY(bool isCashOutAwaitingConfirmation READ isCashOutAwaitingConfirmation NOTIFY
                       cashOutToConfirmChanged)
    Q_PROPERTY(QString cashOutRefusal READ cashOutRefusal NOTIFY cashOutToConfirmChanged)
    // Texts are empty when there is none.
    Q_PROPERTY(QString cashOutError READ cashOutErrorText NOTIFY cashOutErrorChanged)
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged)
    Q_PROPERTY(QString cancelNotice READ cancelNoticeText NOTIFY cancelNoticeChanged)
    // The deletion screen writes true while it shows, false when it goes.
    Q_PROPERTY(bool isScreenVisible READ isScreenVisible WRITE setScreenVisible NOTIFY
                       isScreenVisibleChanged)

public:
    // Ends early with Async::Cancelled when the token is cancelled.
    using Wait = Async::Sleep;

    struct Dependencies
    {
        std::shared_ptr<AccountDeleting> service;
        // Runs on the main thread once the service has deleted the account.
        std::function<void()> onDeleted;
        Wait wait;

        // Over a deletion service of the shared client, running the handler handed to
        // setSharedOnDeleted, waiting on the event loop's timers.
        static Dependencies standard();
    };

    static constexpr std::chrono::seconds pollInterval {5};
    // The status check after which the long-cancellation notice shows, and after which a check
    // stops while the deletion screen is not showing.
    static constexpr int pollsBeforeNotice = 6;
    static constexpr QLatin1StringView cancellingStatus {"cancelling"};

    explicit AccountDeletionStore(Dependencies dependencies);

    // The one installed; none stops the program.
    static std::shared_ptr<AccountDeletionStore> shared();
    static void setShared(std::shared_ptr<AccountDeletionStore> store);
    // What a store over the standard dependencies does once the account is deleted: the
    // application signs out. Handed in once at start-up, before the shared store is made.
    static void setSharedOnDeleted(std::function<void()> onDeleted);

    const std::optional<PendingDeletion> &pending() const { return m_pending; }
    bool hasPendingDeletion() const { return m_pending.has_value(); }
    bool isCancelling() const;
    bool canCancel() const { return m_pending && m_pending->canCancel; }
    QString blockedNotice() const;
    bool isWorking() const { return m_isWorking; }
    const std::optional<DeletionRefusal> &cashOutToConfirm() const { return m_cashOutToConfirm; }
    bool isCashOutAwaitingConfirmation() const { return m_cashOutToConfirm.has_value(); }
    QString cashOutRefusal() const;
    // The three texts are worded in the language chosen at the call.
    std::optional<QString> cashOutError() const { return m_cashOutError.text(); }
    QString cashOutErrorText() const { return m_cashOutError.textOrEmpty(); }
    std::optional<QString> message() const { return m_message.text(); }
    QString messageText() const { return m_message.textOrEmpty(); }
    void setMessage(const std::optional<LocalizedText> &message) { m_message.set(message); }
    std::optional<QString> cancelNotice() const { return m_cancelNotice.text(); }
    QString cancelNoticeText() const { return m_cancelNotice.textOrEmpty(); }
    bool isScreenVisible() const { return m_isScreenVisible; }
    // Every write, changed or not, resumes the cancellation check when one is owed.
    void setScreenVisible(bool visible);
    qint64 generation() const { return m_generation; }

    // Asks the service for the deletion in progress. A failure changes nothing.
    QCoro::Task<> refresh();
    // The plain deletion; refusals and failures land in `message`.
    QCoro::Task<> deleteAccount();
    // The deletion once the user agreed to the cash-out; refusals and failures land in
    // `cashOutError` and are announced.
    QCoro::Task<> deleteWithCashOut();
    // Asks the service to cancel the pending deletion; its answer lands whatever else happened
    // meanwhile, unless the user signed out.
    QCoro::Task<> cancelDeletion();
    // The cash-out confirmation was dismissed: forgets the refusal and its error, unless a
    // request is running (its answer decides).
    Q_INVOKABLE void dismissCashOut();

    // Makes every outstanding answer stale and stops the cancellation check.
    void stopCancelCheck();
    // Starts the cancellation check when the screen shows a cancellation the service carries out.
    void resumeCancelCheckIfNeeded();

    // Makes every answer still on its way stale at once; the rest of the reset (pending state,
    // texts, isWorking) happens on the main thread's next turn. The screen's visibility stays.
    static void clearForSignOut();

Q_SIGNALS:
    void pendingChanged();
    void isWorkingChanged();
    void cashOutToConfirmChanged();
    void cashOutErrorChanged();
    void messageChanged();
    void cancelNoticeChanged();
    void isScreenVisibleChanged();
    // A sentence for assistive technologies to speak now.
    void announcement(const QString &text);

private:
    QCoro::Task<> runDeletionRequest(std::function<QCoro::Task<DeletionOutcome>()> request,
                                     std::function<void(const LocalizedText &)> showMessage);
    void applyPending(const std::optional<PendingDeletion> &pending, bool announceStart);
    void applyCancelled();
    void startCancelCheck();
    static QCoro::Task<> runCancelCheck(std::weak_ptr<AccountDeletionStore> weakStore,
                                        Async::CancellationToken token, qint64 generation);
    // Whether a check may go on after that many polls; forgets the handle of a check that ends.
    bool cancelCheckGoesOn(const Async::CancellationToken &token, qint64 generation, int polls);
    void reset();

    void setPending(const std::optional<PendingDeletion> &pending);
    void setWorking(bool working);
    void setCashOutToConfirm(const std::optional<DeletionRefusal> &refusal);
    void announce(const QString &text);

    const Dependencies m_dependencies;
    std::optional<PendingDeletion> m_pending;
    bool m_isWorking = false;
    std::optional<DeletionRefusal> m_cashOutToConfirm;
    LocalizedMessage m_cashOutError {this, &AccountDeletionStore::cashOutErrorChanged};
    LocalizedMessage m_message {this, &AccountDeletionStore::messageChanged};
    LocalizedMessage m_cancelNotice {this, &AccountDeletionStore::cancelNoticeChanged};
    bool m_isScreenVisible = false;
    // Atomic: a sign-out may move it from another thread.
    std::atomic<qint64> m_generation = 0;
    // Moved only by sign-out: fences the cancellation request, which the generation does not.
    std::atomic<qint64> m_session = 0;
    // The running cancellation check; none when no check runs.
    std::unique_ptr<Async::CancellationScope> m_cancelCheck;
};
