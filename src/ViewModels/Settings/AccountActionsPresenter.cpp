/*
 * Connects a screen to the shared deletion store and sign-out flow. Most actions start a task and
 * do not wait for it; what comes of them returns through signals, on which QML reads the pending
 * row afresh. Only the deletion request is followed to its end, so that the screen that asked can
 * open the cash-out confirmation. The destructor falls back on disappear, which m_isShown keeps
 * from reporting twice.
 */
#include "ViewModels/Settings/AccountActionsPresenter.h"

#include "Models/PendingDeletion.h"
#include "Platform/Async.h"
#include "Services/AccountDeletionStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/MakerPages.h"
#include "ViewModels/Settings/SignOutFlow.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto cashOutNotStartedCode = "cash_out_not_started"_L1;

QString sellingText()
{
    return AppLanguage::localized(
            "We're selling your investments and returning the money to your bank. This takes "
            "about a week, and your account is deleted once the money arrives. Round-ups are "
            "paused until then.");
}

} // namespace

PendingDeletionLook PendingDeletionLook::of(const PendingDeletion &pending, bool isWorking,
                                            const std::optional<QString> &cancelNotice)
{
    const bool cancelling = pending.status == AccountDeletionStore::cancellingStatus;
    PendingDeletionLook look;
    // The service's own wording shows only while the deletion is held up.
    look.detail = pending.blockedNotice().value_or(sellingText());
    look.isCashOutStalled = pending.blockedCode == cashOutNotStartedCode;
    // A cancellation under way keeps the button on show, though busy, even when canCancel is
    // false.
    look.showsCancel = pending.canCancel || cancelling;
    look.isCancelBusy = cancelling || isWorking;
    if (cancelling)
        look.notice = cancelNotice;
    return look;
}

AccountActionsPresenter::AccountActionsPresenter(std::shared_ptr<AccountDeletionStore> deletion,
                                                 std::shared_ptr<SignOutFlow> signOut,
                                                 QObject *parent)
    : QObject(parent)
    , m_deletion(std::move(deletion))
    , m_signOut(std::move(signOut))
{
    connect(m_signOut.get(), &SignOutFlow::isRunningChanged, this,
            &AccountActionsPresenter::isSigningOutChanged);
    // The row mixes all three of these inputs, so a change in one of them refreshes the whole look
    // through a single signal.
    for (const auto signal :
         {&AccountDeletionStore::pendingChanged, &AccountDeletionStore::isWorkingChanged,
          &AccountDeletionStore::cancelNoticeChanged}) {
        connect(m_deletion.get(), signal, this, &AccountActionsPresenter::pendingLookChanged);
    }
    connect(m_deletion.get(), &AccountDeletionStore::cashOutToConfirmChanged, this, [this] {
        // The store's signal tells only that something changed, so the state is asked for, and a
        // confirmation that has just begun to be awaited is not reported as ended.
        if (!m_deletion->isCashOutAwaitingConfirmation())
            Q_EMIT cashOutConfirmationEnded();
    });
}

AccountActionsPresenter::AccountActionsPresenter(QObject *parent)
    : AccountActionsPresenter(AccountDeletionStore::shared(), SignOutFlow::shared(), parent)
{ }

AccountActionsPresenter::~AccountActionsPresenter()
{
    // The store outlives this presenter when others share it, so a screen destroyed while shown
    // must still withdraw its visibility.
    disappear();
}

bool AccountActionsPresenter::isSigningOut() const
{
    return m_signOut->isRunning();
}

QUrl AccountActionsPresenter::supportPage() const
{
    return MakerPages::supportPageURL();
}

PendingDeletionLook AccountActionsPresenter::look() const
{
    if (!m_deletion->pending())
        return {};
    return PendingDeletionLook::of(*m_deletion->pending(), m_deletion->isWorking(),
                                   m_deletion->cancelNotice());
}

void AccountActionsPresenter::appear()
{
    m_isShown = true;
    m_deletion->setScreenVisible(true);
    // The store keeps what it hears whichever screen asked: both deletion screens show it.
    auto refreshing = m_deletion->refresh();
}

void AccountActionsPresenter::disappear()
{
    if (!m_isShown)
        return;
    m_isShown = false;
    m_deletion->setScreenVisible(false);
}

void AccountActionsPresenter::signOut()
{
    auto signingOut = m_signOut->run();
}

void AccountActionsPresenter::deleteEverything()
{
    auto deleting = deleteAndAskForCashOut();
}

QCoro::Task<> AccountActionsPresenter::deleteAndAskForCashOut()
{
    try {
        auto deleting = Async::withCancellation(m_deletion->deleteAccount(), m_scope.token());
        co_await deleting;
    } catch (const Async::Cancelled &) {
        // Cancellation comes from m_scope, which ends with the presenter, so this path leaves
        // without touching a member.
        co_return;
    }
    // Asking here, after this presenter's own request, and not on the store's signal keeps other
    // presenters over the same store from opening a sheet too.
    if (m_deletion->isCashOutAwaitingConfirmation())
        Q_EMIT cashOutConfirmationRequested();
}

void AccountActionsPresenter::confirmCashOut()
{
    // The outcome is not awaited here; the sheet closes through cashOutConfirmationEnded once the
    // store stops waiting for the answer.
    auto deleting = m_deletion->deleteWithCashOut();
}

void AccountActionsPresenter::cancelDeletion()
{
    auto cancelling = m_deletion->cancelDeletion();
}

void AccountActionsPresenter::keepAccount()
{
    m_deletion->dismissCashOut();
}

void AccountActionsPresenter::dismissMessage()
{
    m_deletion->setMessage(std::nullopt);
}
