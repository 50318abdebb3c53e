// The detail screen of one shared budget for the view: its two models (the budget and its
// purchases), made once for the life of the screen, and what the screen shows of them: the title,
// the summary card, the members with the owner's actions, the purchases and the footer's actions.
// The purchases reload whenever the budget's detail changes (not for the first one held) and
// from a refresh that brought the same detail, so a refresh reloads them exactly once.
//
// Main thread only; made with its screen. The budget's changes (removals, hand-overs, invites,
// leaving, deleting, reloads for changes made elsewhere) run to their end after the screen has
// gone, since the budget's model is kept by them; the first load and the purchases stop with it.
#pragma once

#include "Models/SharedBudgetInvite.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetMemberEntry.h"
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseEntry.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class SharedBudgetDetailScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // Set once, by the view; the models are made then.
    Q_PROPERTY(QString budgetId READ budgetId WRITE setBudgetId NOTIFY budgetIdChanged)
    Q_PROPERTY(SharedBudgetTransactionsViewModel *purchases READ purchases NOTIFY budgetIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    // The budget's load: failed, with "Try again", while no detail came.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool isGone READ isGone NOTIFY isGoneChanged)
    Q_PROPERTY(QString name READ name NOTIFY detailChanged)
    // SharedBudgetSummaryCard::values() of the detail; empty without one.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY textsChanged)
    Q_PROPERTY(KeyedListModelBase *members READ membersModel CONSTANT)
    // "<active> of <most>"
    Q_PROPERTY(QString peopleCount READ peopleCount NOTIFY textsChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY detailChanged)
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY detailChanged)
    Q_PROPERTY(QString linkedCountText READ linkedCountText NOTIFY textsChanged)
    // The purchases section shows once their first load ended, in failure too, and while they
    // are available.
    Q_PROPERTY(bool showsPurchases READ showsPurchases NOTIFY purchasesStateChanged)
    Q_PROPERTY(KeyedListModelBase *purchaseRows READ purchaseRowsModel CONSTANT)
    // The key of the own purchase whose bank transaction is being looked up; empty when none is.
    Q_PROPERTY(QString openingKey READ openingKey NOTIFY openingKeyChanged)

public:
    // Over SharedBudgetScreenServices.
    explicit SharedBudgetDetailScreen(QObject *parent = nullptr);
    ~SharedBudgetDetailScreen() override;

    const QString &budgetId() const { return m_budgetId; }
    void setBudgetId(const QString &id);
    const std::shared_ptr<SharedBudgetDetailViewModel> &sharedDetailModel() const
    {
        return m_detail;
    }
    SharedBudgetTransactionsViewModel *purchases() const { return m_purchases.get(); }

    QString title() const;
    bool hasDetail() const;
    ScreenState *state() { return &m_state; }
    bool isWorking() const;
    QString error() const;
    bool isGone() const;
    QString name() const;
    QVariantMap summary() const;
    KeyedListModelBase *membersModel() { return &m_members; }
    QString peopleCount() const;
    bool isOwner() const;
    bool canInvite() const;
    QString linkedCountText() const;
    bool showsPurchases() const;
    KeyedListModelBase *purchaseRowsModel() { return &m_purchaseRows; }
    const QString &openingKey() const { return m_openingKey; }

    // When the screen is shown.
    Q_INVOKABLE void appear();
    // "Try again".
    Q_INVOKABLE void load();
    QCoro::Task<> refresh() override;
    // Shared budgets changed elsewhere.
    Q_INVOKABLE void reloadIfChangedElsewhere();

    // The confirmed actions; a member is named by id, as the members list keys them.
    Q_INVOKABLE void removeMember(const QString &memberId);
    Q_INVOKABLE void transferOwnership(const QString &memberId);
    Q_INVOKABLE void leave();
    Q_INVOKABLE void deleteBudget();
    // Asks for a new invitation; its sheet shows once it arrives (inviteCreated).
    Q_INVOKABLE void createInvite();
    // The display name of an active or past member; "this person" for none.
    Q_INVOKABLE QString memberName(const QString &memberId) const;

    Q_INVOKABLE void loadMorePurchases();
    // One of the user's own purchases: looks its bank transaction up (one lookup at a time) and
    // hands it over through transactionOpened.
    Q_INVOKABLE void openOwnPurchase(const QString &key);
    Q_INVOKABLE void removeOwnPurchase(const QString &key);

    // "2 of 5 places left on this invite.", "1 places left on this invite." or none.
    static std::optional<QString> usesNote(const SharedBudgetInvite &invite);

Q_SIGNALS:
    void budgetIdChanged();
    void detailChanged();
    void stateChanged();
    void isGoneChanged();
    void textsChanged();
    void purchasesStateChanged();
    void openingKeyChanged();
    // A new invitation, to share in its sheet at once; `usesNote` is empty when the invitation
    // says nothing of its places.
    void inviteCreated(const QString &code, const QString &url, const QString &usesNote);
    // A Transaction for the inspector.
    void transactionOpened(const QVariant &transaction);

private:
    QCoro::Task<> reloadPurchases();
    QCoro::Task<> lookUpOwnPurchase(SharedBudgetTransaction row, QString key);
    QCoro::Task<> askForInvite();
    std::optional<SharedBudgetTransaction> purchaseFor(const QString &key) const;
    std::optional<SharedBudgetMember> member(const QString &memberId) const;
    void rebuildTexts();
    void rebuildPurchases();
    void setOpeningKey(const QString &key);
    void showLoad();

    QString m_budgetId;
    std::shared_ptr<SharedBudgetDetailViewModel> m_detail;
    std::unique_ptr<SharedBudgetTransactionsViewModel> m_purchases;
    SharedBudgetMemberListModel m_members;
    SharedBudgetPurchaseEntryModel m_purchaseRows;
    QString m_openingKey;
    ScreenState m_state;
    bool m_appeared = false;
    bool m_isClosing = false;
    // The purchases' first load ended: from then on their section stays, loader and all.
    bool m_purchasesTried = false;
};
