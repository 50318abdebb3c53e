#include "ViewModels/Plan/PlannerBillDetailScreen.h"

#include "Platform/Async.h"
#include "Platform/UuidText.h"
#include "Services/RecurringExpenseStore.h"

PlannerBillDetailScreen::PlannerBillDetailScreen(QObject *parent)
    : PlannerBillDetailScreen(RecurringExpenseStore::shared(), parent)
{ }

PlannerBillDetailScreen::PlannerBillDetailScreen(std::shared_ptr<RecurringExpenseStore> store,
                                                 QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{
    connect(m_store.get(), &RecurringExpenseStore::expensesChanged, this, [this] {
        Q_EMIT billChanged();
        Q_EMIT stateChanged();
    });
}

PlannerBillDetailScreen::~PlannerBillDetailScreen() = default;

void PlannerBillDetailScreen::setBillID(const QString &id)
{
    if (m_billID == id)
        return;
    m_billID = id;
    Q_EMIT billChanged();
    Q_EMIT stateChanged();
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

PlannerBillDetailScreen::State PlannerBillDetailScreen::state() const
{
    if (bill())
        return State::Showing;
    return m_isReloading ? State::Waiting : State::Gone;
}

void PlannerBillDetailScreen::appear()
{
    if (bill()) {
        setReloading(false);
        return;
    }
    reloadStore();
}

QCoro::Task<> PlannerBillDetailScreen::reloadStore()
{
    const Async::CancellationToken token = m_work.token();
    auto loading = Async::withCancellation(m_store->load(), token);
    try {
        co_await loading;
    } catch (const std::exception &) {
        // The notice says all there is to say.
    }
    if (!token.isCancelled())
        setReloading(false);
}

void PlannerBillDetailScreen::setReloading(bool reloading)
{
    if (m_isReloading == reloading)
        return;
    m_isReloading = reloading;
    Q_EMIT stateChanged();
}
