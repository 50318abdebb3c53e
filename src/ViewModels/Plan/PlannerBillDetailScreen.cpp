/*
 * Drives a bill detail view over a shared recurring-expense store. A changed id and the store's
 * change signal both lead to lookUp(), which judges what the store holds, while appear() starts
 * reloadStore() when the bill is missing. The bill itself is not kept here: bill() searches the
 * store afresh each time, so the signal is what tells readers to ask again.
 */
#include "ViewModels/Plan/PlannerBillDetailScreen.h"

#include "Platform/Async.h"
#include "Platform/UuidText.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

namespace {

QString loadFailedText()
{
    return AppLanguage::localized("Could not load this bill. %1").arg(retryHint());
}

} // namespace

PlannerBillDetailScreen::PlannerBillDetailScreen(QObject *parent)
    : PlannerBillDetailScreen(RecurringExpenseStore::shared(), parent)
{ }

PlannerBillDetailScreen::PlannerBillDetailScreen(std::shared_ptr<RecurringExpenseStore> store,
                                                 QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_state([this] { reloadStore(); })
{
    // Naming this object as the receiver ends the connection with the screen, though the shared
    // store may live longer.
    connect(m_store.get(), &RecurringExpenseStore::expensesChanged, this,
            &PlannerBillDetailScreen::lookUp);
}

PlannerBillDetailScreen::~PlannerBillDetailScreen() = default;

void PlannerBillDetailScreen::setBillID(const QString &id)
{
    if (m_billID == id)
        return;
    m_billID = id;
    lookUp();
}

std::optional<RecurringExpense> PlannerBillDetailScreen::bill() const
{
    const std::optional<QUuid> id = UuidText::parse(m_billID);
    return id ? m_store->expense(*id) : std::nullopt;
}

QString PlannerBillDetailScreen::expenseId() const
{
    const std::optional<RecurringExpense> found = bill();
    return found ? found->id.toString(QUuid::WithoutBraces) : QString();
}

void PlannerBillDetailScreen::appear()
{
    if (bill())
        m_state.setAnswered(false);
    else
        reloadStore();
}

QCoro::Task<> PlannerBillDetailScreen::reloadStore()
{
    // The token is a local copy, so it can still be read after a wait during which the screen was
    // destroyed.
    const Async::CancellationToken token = m_work.token();
    m_state.setAsking();
    auto loading = Async::withCancellation(m_store->load(), token);
    try {
        co_await loading;
    } catch (const std::exception &) {
        // Once cancelled, the members may be gone, so the token is tested before m_state is
        // touched.
        if (!token.isCancelled())
            m_state.setFailed(LocalizedText(&loadFailedText));
        co_return;
    }
    if (!token.isCancelled())
        m_state.setAnswered(!bill());
}

void PlannerBillDetailScreen::lookUp()
{
    Q_EMIT billChanged();
    const ScreenState::Phase phase = m_state.phase();
    // Only Ready may turn Empty here; while a load runs or after one failed, a missing bill proves
    // nothing yet.
    if (bill())
        m_state.setAnswered(false);
    else if (phase == ScreenState::Phase::Ready)
        m_state.setAnswered(true);
}
