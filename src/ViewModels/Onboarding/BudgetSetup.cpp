#include "ViewModels/Onboarding/BudgetSetup.h"

#include "Shared/CurrencyFormatting.h"
#include "ViewModels/ScreenWiring.h"

#include <QPointer>

namespace {

// Holds the model to the end of the save; the screen may be gone by then.
QCoro::Task<> saveThenFinish(std::shared_ptr<BudgetSetupViewModel> model,
                             QPointer<BudgetSetup> screen)
{
    auto saving = model->saveAll();
    const bool done = co_await saving;
    if (done && screen)
        Q_EMIT screen->finished();
}

} // namespace

BudgetSetup::BudgetSetup(QObject *parent)
    : QObject(parent)
    , m_dependencies(ScreenWiring<BudgetSetup>::dependencies())
    , m_model(BudgetSetupViewModel::create(m_dependencies))
{ }

BudgetSetup::~BudgetSetup() = default;

QString BudgetSetup::amountPlaceholder() const
{
    return CurrencyFormatting::formatCurrency(0.0, m_dependencies.displayCurrency(),
                                              m_dependencies.locale);
}

void BudgetSetup::load()
{
    // Cancelled by the model's own scope when the screen drops it.
    m_model->load();
}

void BudgetSetup::saveAll()
{
    saveThenFinish(m_model, this);
}

void BudgetSetup::skip()
{
    m_model->skip();
    Q_EMIT finished();
}
