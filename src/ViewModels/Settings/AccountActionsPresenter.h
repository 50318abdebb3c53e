// What a screen offering the account's irreversible actions (signing out, deleting the account)
// attaches to itself: the deletion state of the shared store, reloaded each time the screen
// shows; the store told whether a deletion screen shows; the confirmed actions, which run on
// after the screen has gone; and the pending deletion's row. A deletion this screen asked for that
// the service answers with the cash-out to confirm asks for the confirmation sheet
// (cashOutConfirmationRequested), which goes once the store no longer waits for it.
//
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"
#include "Services/AccountDeletionStore.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class SignOutFlow;
struct PendingDeletion;

// How the row of a deletion the service is carrying out looks.
struct PendingDeletionLook
{
    QString detail;
    // In the danger colour, with the way to support: returning the money failed to start.
    bool isCashOutStalled = false;
    bool showsCancel = false;
    // "Cancelling", disabled: a cancellation runs, or the store is busy.
    bool isCancelBusy = false;
    // Shown under the button while the service carries out a cancellation.
    std::optional<QString> notice;

    static PendingDeletionLook of(const PendingDeletion &pending, bool isWorking,
                                  const std::optional<QString> &cancelNotice);
};

class AccountActionsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountDeletionStore *deletion READ deletion CONSTANT)
    // Sign-out runs: its button waits.
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY isSigningOutChanged)
    // The pending deletion's row; meaningless while none is pending.
    Q_PROPERTY(QString pendingDetail READ pendingDetail NOTIFY pendingLookChanged)
    Q_PROPERTY(bool isCashOutStalled READ isCashOutStalled NOTIFY pendingLookChanged)
    Q_PROPERTY(bool showsCancel READ showsCancel NOTIFY pendingLookChanged)
    Q_PROPERTY(bool isCancelBusy READ isCancelBusy NOTIFY pendingLookChanged)
    Q_PROPERTY(QString cancelNotice READ cancelNotice NOTIFY pendingLookChanged)
    Q_PROPERTY(QUrl supportPage READ supportPage CONSTANT)

public:
    AccountActionsPresenter(std::shared_ptr<AccountDeletionStore> deletion,
                            std::shared_ptr<SignOutFlow> signOut, QObject *parent = nullptr);
    // Over the application's deletion store and sign-out.
    explicit AccountActionsPresenter(QObject *parent = nullptr);
    ~AccountActionsPresenter() override;

    AccountDeletionStore *deletion() const { return m_deletion.get(); }
    bool isSigningOut() const;
    QString pendingDetail() const { return look().detail; }
    bool isCashOutStalled() const { return look().isCashOutStalled; }
    bool showsCancel() const { return look().showsCancel; }
    bool isCancelBusy() const { return look().isCancelBusy; }
    QString cancelNotice() const { return look().notice.value_or(QString()); }
    QUrl supportPage() const;

    // The screen came into view: the deletion state is asked for again, and the store learns a
    // deletion screen shows.
    Q_INVOKABLE void appear();
    // The screen left.
    Q_INVOKABLE void disappear();

    // The confirmed actions; each runs on when the screen goes.
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void deleteEverything();
    Q_INVOKABLE void confirmCashOut();
    Q_INVOKABLE void cancelDeletion();
    // "Keep my account", or the cash-out sheet closed otherwise; nothing while a request runs.
    Q_INVOKABLE void keepAccount();
    // The "Account Deletion" alert was closed.
    Q_INVOKABLE void dismissMessage();

Q_SIGNALS:
    void isSigningOutChanged();
    void pendingLookChanged();
    // The deletion this screen asked for waits for the cash-out to be confirmed or declined.
    void cashOutConfirmationRequested();
    // The store no longer waits for that answer: it came, the session ended, or it was declined.
    void cashOutConfirmationEnded();

private:
    PendingDeletionLook look() const;
    QCoro::Task<> deleteAndAskForCashOut();

    const std::shared_ptr<AccountDeletionStore> m_deletion;
    const std::shared_ptr<SignOutFlow> m_signOut;
    bool m_isShown = false;
    // Last: the deletion runs on without the screen, which stops hearing of it first.
    Async::CancellationScope m_scope;
};
