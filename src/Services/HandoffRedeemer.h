// Turns the pending handoff code into recurring charges on the user's account: sends it to the
// service, settles the code by the answer (dropped, kept for a later try, or counted as a failed
// attempt) and publishes the outcome as a notice for the main window's banner. The service adds
// the charges itself; they show the next time the recurring expenses load.
//
// Failures are never shown: the three notices are the only visible outcomes. Main thread only,
// except clearForSignOut(). Every sign-out raises `session`; an answer to a request sent before
// it still settles its code but publishes nothing, and a running redemption stops. The pending
// code itself outlives sign-outs, for the next signed-in user.
#pragma once

#include "Models/HandoffNotice.h"
#include "Services/HandoffCodeStore.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class HandoffRedeeming;
struct StatusAndBody;

class HandoffRedeemer
    : public QObject
    , public std::enable_shared_from_this<HandoffRedeemer>
{
    Q_OBJECT
    // All three notify only on a real change; every sign-out changes the session.
    Q_PROPERTY(std::optional<HandoffNotice> notice READ notice WRITE setNotice NOTIFY noticeChanged)
    Q_PROPERTY(bool isRedeeming READ isRedeeming NOTIFY isRedeemingChanged)
    Q_PROPERTY(int session READ session NOTIFY sessionChanged)

public:
    // Always owned by a shared_ptr: a redemption on its way keeps the redeemer alive.
    HandoffRedeemer(HandoffCodeStore kept, std::shared_ptr<HandoffRedeeming> api);
    ~HandoffRedeemer() override;

    // The one installed; none stops the program.
    static std::shared_ptr<HandoffRedeemer> shared();
    static void setShared(std::shared_ptr<HandoffRedeemer> redeemer);

    const std::optional<HandoffNotice> &notice() const { return m_notice; }
    // The banner clears it when the user dismisses or follows it.
    void setNotice(const std::optional<HandoffNotice> &notice);
    bool isRedeeming() const { return m_isRedeeming; }
    int session() const { return m_session; }
    // Where the pending code and its failed attempts are kept.
    const HandoffCodeStore &kept() const { return m_kept; }

    // Redeems the pending code, then a newer one kept meanwhile, until none is left, the code
    // did not change (a failure kept for later is tried once per call) or the user signed out.
    // Returns at once while a redemption runs. Checks no session itself: the callers run it when
    // a user is signed in. Never fails.
    QCoro::Task<> redeemPending();

    // A sign-out: outcomes of requests already sent are shown to no one, the notice goes.
    void endSession();

    // From any thread: at once on the main thread, else on its next turn. Keeps the pending code.
    static void clearForSignOut();

Q_SIGNALS:
    void noticeChanged();
    void isRedeemingChanged();
    void sessionChanged();

private:
    QCoro::Task<> redeem(QString code);
    // What the answer means for the code, applied to the store, and the notice it calls for.
    std::optional<HandoffNotice> settle(const QString &code, const StatusAndBody &answer) const;
    void announce(const std::optional<HandoffNotice> &notice, int session);
    void setRedeeming(bool redeeming);

    const HandoffCodeStore m_kept;
    const std::shared_ptr<HandoffRedeeming> m_api;
    std::optional<HandoffNotice> m_notice;
    bool m_isRedeeming = false;
    int m_session = 0;
};
