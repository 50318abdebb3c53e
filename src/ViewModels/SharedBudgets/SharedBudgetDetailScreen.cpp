/*
 * Puts one shared budget on screen by joining two models: one for the budget's detail and one for
 * its purchases. setBudgetId() makes and connects both, and appear() starts the first load. Each
 * new detail rebuilds the texts and rows and then loads the purchases for its period, so the
 * purchases always follow the detail. Actions are passed on to the models, and results come back
 * through their signals. Coroutines that return to the screen after a wait check first that it
 * still exists.
 */
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetSummaryCard.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

SharedBudgetDetailScreen::SharedBudgetDetailScreen(QObject *parent)
    : QObject(parent)
    , m_state([this] { load(); })
{
    // Both lists are members of this object, so the QML engine must not take ownership and delete
    // them.
    keptByCpp(&m_members);
    keptByCpp(&m_purchaseRows);
    // Member and purchase entries hold finished texts, so a new language means building them
    // again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildTexts();
        rebuildPurchases();
    });
}

SharedBudgetDetailScreen::~SharedBudgetDetailScreen()
{
    // The models' requests end as they go (the budget's, unless a change keeps it), and what
    // resumes then must neither redraw this screen nor take it for alive.
    m_isClosing = true;
    if (m_detail)
        m_detail->disconnect(this);
    if (m_purchases) {
        // The purchases' state is an object of its own, with a connection that the line above does
        // not cut.
        m_purchases->disconnect(this);
        m_purchases->state()->disconnect(this);
    }
    // Destroyed here and not with the other members, so that a lookup resuming now finds
    // m_isClosing set and the rest of the screen still whole.
    m_purchases.reset();
}

// The first non-empty id is final: once the models exist, later calls do nothing.
void SharedBudgetDetailScreen::setBudgetId(const QString &id)
{
    if (m_detail || id.isEmpty())
        return;
    m_budgetId = id;
    // Two services, as each model is its own client of the shared one.
    const auto first = ScreenWiring<SharedBudgetScreens>::dependencies();
    // Both models get the same changes object, so they share one source of news about changes made
    // elsewhere.
    m_detail = SharedBudgetDetailViewModel::create(id, first.sharedBudgets, first.changes);
    m_purchases = std::make_unique<SharedBudgetTransactionsViewModel>(
            id, ScreenWiring<SharedBudgetScreens>::dependencies().sharedBudgets,
            first.ownTransactions, first.changes);
    keptByCpp(m_detail.get());
    keptByCpp(m_purchases.get());

    SharedBudgetDetailViewModel *detail = m_detail.get();
    // The order matters: texts and rows are rebuilt before detailChanged, so its listeners read
    // matching data, and the purchases are asked for last because they need the new detail's
    // period.
    connect(detail, &SharedBudgetDetailViewModel::detailChanged, this, [this] {
        rebuildTexts();
        rebuildPurchases();
        Q_EMIT detailChanged();
        reloadPurchases();
    });
    for (const auto signal : {&SharedBudgetDetailViewModel::isLoadingChanged,
                              &SharedBudgetDetailViewModel::isWorkingChanged,
                              &SharedBudgetDetailViewModel::errorChanged})
        connect(detail, signal, this, &SharedBudgetDetailScreen::stateChanged);
    // Each of these can change which branch showLoad() takes.
    for (const auto signal :
         {&SharedBudgetDetailViewModel::isLoadingChanged,
          &SharedBudgetDetailViewModel::detailChanged, &SharedBudgetDetailViewModel::errorChanged})
        connect(detail, signal, this, &SharedBudgetDetailScreen::showLoad);
    connect(detail, &SharedBudgetDetailViewModel::isGoneChanged, this,
            &SharedBudgetDetailScreen::isGoneChanged);

    SharedBudgetTransactionsViewModel *purchases = m_purchases.get();
    // Waits for the first phase other than Loading, then stays set for good, so a later reload
    // does not hide the purchases again.
    connect(purchases->state(), &ScreenState::phaseChanged, this, [this] {
        if (m_purchasesTried || m_purchases->state()->phase() == ScreenState::Phase::Loading)
            return;
        m_purchasesTried = true;
        Q_EMIT purchasesStateChanged();
    });
    connect(purchases, &SharedBudgetTransactionsViewModel::isUnavailableChanged, this,
            &SharedBudgetDetailScreen::purchasesStateChanged);
    for (const auto signal : {&SharedBudgetTransactionsViewModel::rowsChanged,
                              &SharedBudgetTransactionsViewModel::currencyChanged})
        connect(purchases, signal, this, &SharedBudgetDetailScreen::rebuildPurchases);

    Q_EMIT budgetIdChanged();
    Q_EMIT stateChanged();
    rebuildTexts();
}

// Unlike name(), which is empty until the detail is there, the title falls back to a general
// heading.
QString SharedBudgetDetailScreen::title() const
{
    return hasDetail() ? m_detail->detail()->name : AppLanguage::localized("Shared budget");
}

bool SharedBudgetDetailScreen::hasDetail() const
{
    return m_detail && m_detail->hasDetail();
}

bool SharedBudgetDetailScreen::isWorking() const
{
    return m_detail && m_detail->isWorking();
}

QString SharedBudgetDetailScreen::error() const
{
    return m_detail ? m_detail->errorText() : QString();
}

bool SharedBudgetDetailScreen::isGone() const
{
    return m_detail && m_detail->isGone();
}

QString SharedBudgetDetailScreen::name() const
{
    return hasDetail() ? m_detail->detail()->name : QString();
}

QVariantMap SharedBudgetDetailScreen::summary() const
{
    return hasDetail() ? SharedBudgetSummaryCard::from(*m_detail->detail()).values()
                       : QVariantMap();
}

// Only active members are counted: three active people with room for six read "3 of 6", even if
// the member list is longer.
QString SharedBudgetDetailScreen::peopleCount() const
{
    if (!hasDetail())
        return {};
    const SharedBudgetDetail &detail = *m_detail->detail();
    return AppLanguage::localized("%1 of %2")
            .arg(QString::number(detail.activeMembers().size()),
                 QString::number(detail.maxMembers));
}

bool SharedBudgetDetailScreen::isOwner() const
{
    return hasDetail() && m_detail->detail()->isOwner;
}

bool SharedBudgetDetailScreen::canInvite() const
{
    return m_detail && m_detail->canInvite();
}

QString SharedBudgetDetailScreen::linkedCountText() const
{
    if (!hasDetail())
        return {};
    return AppLanguage::localizedPlural(
            "You have added %n transactions. Add more from a transaction's details.",
            m_detail->detail()->myLinkedCount);
}

// m_purchasesTried is set only by a signal of the purchases model, so m_purchases exists when the
// right-hand side is read.
bool SharedBudgetDetailScreen::showsPurchases() const
{
    return m_purchasesTried && !m_purchases->isUnavailable();
}

// With 3 uses remaining of 5 the note reads "3 of 5 places left on this invite."; without a
// maximum it names just the 3, and without a remaining count there is no note.
std::optional<QString> SharedBudgetDetailScreen::usesNote(const SharedBudgetInvite &invite)
{
    if (!invite.usesRemaining)
        return std::nullopt;
    if (!invite.maxUses)
        return AppLanguage::localizedPlural("%n places left on this invite.",
                                            *invite.usesRemaining);
    return AppLanguage::localizedPlural("%n of %1 places left on this invite.",
                                        *invite.usesRemaining)
            .arg(QString::number(*invite.maxUses));
}

// A detail already shown outranks everything else, so a reload or its failure does not replace the
// content with a loading or error state; error() still carries the message. When no branch
// applies, the state stays as it was.
void SharedBudgetDetailScreen::showLoad()
{
    if (hasDetail())
        m_state.setAnswered(false);
    else if (m_detail->isLoading())
        m_state.setAsking();
    else if (const std::optional<LocalizedText> &cause = m_detail->errorCause())
        m_state.setFailed(*cause);
}

void SharedBudgetDetailScreen::appear()
{
    // A call before the id is set does not use up the one automatic load.
    if (m_appeared || !m_detail)
        return;
    m_appeared = true;
    m_detail->load();
}

void SharedBudgetDetailScreen::load()
{
    if (m_detail)
        m_detail->load();
}

QCoro::Task<> SharedBudgetDetailScreen::refresh()
{
    if (!m_detail)
        co_return;
    // The screen may be gone after the wait, so it is reached through this pointer, while the
    // model is kept by the copy in the frame.
    const QPointer<SharedBudgetDetailScreen> screen(this);
    const auto model = m_detail;
    // A copy for comparison. A failed load leaves the detail equal to it, so the purchases are
    // then reloaded here.
    const auto before = model->detail();
    co_await model->load();
    // A different detail reloads the purchases through its change already.
    if (screen && model->detail() == before)
        co_await screen->reloadPurchases();
}

void SharedBudgetDetailScreen::reloadIfChangedElsewhere()
{
    if (m_detail)
        m_detail->reloadIfChangedElsewhere();
}

QCoro::Task<> SharedBudgetDetailScreen::reloadPurchases()
{
    // Without a detail there is no period start to ask for.
    if (!hasDetail() || !m_purchases)
        co_return;
    // Nothing of the screen is touched once the load has started.
    co_await m_purchases->load(m_detail->detail()->periodStart);
}

// Returns a copy, which stays valid when a reload replaces the member list; an unknown id gives
// nullopt.
std::optional<SharedBudgetMember> SharedBudgetDetailScreen::member(const QString &memberId) const
{
    if (!hasDetail())
        return std::nullopt;
    for (const SharedBudgetMember &member : m_detail->detail()->members) {
        if (member.id == memberId)
            return member;
    }
    return std::nullopt;
}

QString SharedBudgetDetailScreen::memberName(const QString &memberId) const
{
    const auto found = member(memberId);
    return found ? found->displayName : AppLanguage::localized("this person");
}

void SharedBudgetDetailScreen::removeMember(const QString &memberId)
{
    // The id may come from a row that a reload has since dropped; then nothing is sent.
    if (const auto found = member(memberId))
        m_detail->removeMember(*found);
}

void SharedBudgetDetailScreen::transferOwnership(const QString &memberId)
{
    if (const auto found = member(memberId))
        m_detail->transferOwnership(*found);
}

void SharedBudgetDetailScreen::leave()
{
    if (m_detail)
        m_detail->leave();
}

void SharedBudgetDetailScreen::deleteBudget()
{
    if (m_detail)
        m_detail->delete_();
}

void SharedBudgetDetailScreen::createInvite()
{
    if (m_detail)
        askForInvite();
}

QCoro::Task<> SharedBudgetDetailScreen::askForInvite()
{
    const QPointer<SharedBudgetDetailScreen> screen(this);
    // Holds the model until the answer arrives, even if the screen closes meanwhile.
    const auto model = m_detail;
    const auto invite = co_await model->createInvite();
    if (!screen || !invite)
        co_return;
    Q_EMIT screen->inviteCreated(invite->code, invite->url, usesNote(*invite).value_or(QString()));
}

void SharedBudgetDetailScreen::loadMorePurchases()
{
    if (m_purchases)
        m_purchases->loadMore();
}

// Finds the key's position among the entries and returns the purchase at the same position, so
// both lists must keep one order.
std::optional<SharedBudgetTransaction>
SharedBudgetDetailScreen::purchaseFor(const QString &key) const
{
    if (!m_purchases)
        return std::nullopt;
    // The entries are made from the rows in their order.
    const QList<SharedBudgetPurchaseEntry> &entries = m_purchaseRows.rows();
    // Both lengths are checked because the two lists can differ: rebuildPurchases() empties the
    // entries while there is no detail, whatever the model still holds.
    for (qsizetype at = 0; at < entries.size() && at < m_purchases->rows().size(); ++at) {
        if (entries.at(at).key == key)
            return m_purchases->rows().at(at);
    }
    return std::nullopt;
}

void SharedBudgetDetailScreen::openOwnPurchase(const QString &key)
{
    // A non-empty key means a lookup is still out, so only one runs at a time.
    if (!m_openingKey.isEmpty())
        return;
    const auto row = purchaseFor(key);
    if (!row || !row->isMine)
        return;
    lookUpOwnPurchase(*row, key);
}

QCoro::Task<> SharedBudgetDetailScreen::lookUpOwnPurchase(SharedBudgetTransaction row, QString key)
{
    const QPointer<SharedBudgetDetailScreen> screen(this);
    // Set before the wait, so that a second tap is already turned away by openOwnPurchase().
    setOpeningKey(key);
    const auto transaction = co_await m_purchases->ownTransaction(std::move(row));
    // A QPointer turns null only in the QObject destructor, after this class's own has run;
    // m_isClosing covers the time between.
    if (!screen || screen->m_isClosing)
        co_return;
    // Cleared whether or not a transaction was found, and before the signal, so a handler can
    // start another lookup.
    screen->setOpeningKey({});
    if (transaction)
        Q_EMIT screen->transactionOpened(QVariant::fromValue(*transaction));
}

void SharedBudgetDetailScreen::removeOwnPurchase(const QString &key)
{
    // Purchases of other members are ignored, as is a key that no longer matches an entry.
    if (const auto row = purchaseFor(key); row && row->isMine)
        m_purchases->unlink(*row);
}

void SharedBudgetDetailScreen::setOpeningKey(const QString &key)
{
    if (key == m_openingKey)
        return;
    m_openingKey = key;
    Q_EMIT openingKeyChanged();
}

// Only the member entries are stored. The other texts are computed when read, so textsChanged is
// sent each time, also when there is no detail and they become empty.
void SharedBudgetDetailScreen::rebuildTexts()
{
    if (hasDetail()) {
        const SharedBudgetDetail &detail = *m_detail->detail();
        m_members.replace(
                SharedBudgetMemberEntry::list(detail.members, detail.currency, detail.isOwner));
    } else {
        m_members.replace({});
    }
    Q_EMIT textsChanged();
}

void SharedBudgetDetailScreen::rebuildPurchases()
{
    // The entries need the detail's currency, so without a detail the list is emptied and not left
    // with old rows.
    if (!m_purchases || !hasDetail()) {
        m_purchaseRows.replace({});
        return;
    }
    m_purchaseRows.replace(SharedBudgetPurchaseEntry::list(
            m_purchases->rows(), m_detail->detail()->currency, m_purchases->currencyText()));
}
