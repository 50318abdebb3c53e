/*
 * Sends a budget's edited alert settings through the game model and turns the outcome into either
 * a request to close or an error text. save() checks that a request may start, marks the model
 * busy and launches a free coroutine, which reports back through finish(), setError() and
 * setSaving().
 */
#include "ViewModels/Budgets/BudgetAlertsEditModel.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

// Both objects are held weakly and the rest by value, so the request can outlast the sheet. A
// budget that no longer exists leaves closes true, since trying again could not succeed.
QCoro::Task<> runBudgetAlertsSave(QPointer<BudgetAlertsEditModel> model,
                                  QPointer<GamificationViewModel> vm, QString budgetId,
                                  QList<qint64> points, bool paceAlert)
{
    bool closes = true;
    try {
        auto saving = vm->updateBudgetAlerts(budgetId, points, paceAlert);
        co_await saving;
    } catch (const GamificationViewModel::BudgetNoLongerExists &) {
    } catch (...) {
        closes = false;
    }
    // The sheet may have been destroyed during the wait; then there is nobody to tell.
    if (!model)
        co_return;
    if (closes) {
        model->finish();
    } else {
        model->setError(LocalizedText(
                [] { return AppLanguage::localized("Could not save alerts. Please try again."); }));
    }
    // Comes after finish(), so m_hasFinished already blocks save() when the busy flag drops.
    model->setSaving(false);
}

BudgetAlertsEditModel::BudgetAlertsEditModel(GamificationViewModel *vm, CategoryBudget budget,
                                             QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_budget(std::move(budget))
    , m_alerts(BudgetAlertSettings(m_budget))
{
    keptByCpp(&m_alerts);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetAlertsEditModel::titleChanged);
}

BudgetAlertsEditModel::~BudgetAlertsEditModel() = default;

QString BudgetAlertsEditModel::title() const
{
    return AppLanguage::localized("%1 alerts").arg(m_budget.categoryName());
}

void BudgetAlertsEditModel::save()
{
    // m_vm turns null when the game model is destroyed, and the coroutine uses it without another
    // check.
    if (m_isSaving || m_hasFinished || !m_vm)
        return;
    setSaving(true);
    setError({});
    // Points and pace alert are copied here, so edits made during the request are not part of it.
    runBudgetAlertsSave(this, m_vm, m_budget.id, m_alerts.settings().points(),
                        m_alerts.settings().paceAlert());
}

void BudgetAlertsEditModel::finish()
{
    // The list no longer holds what a second press would send: a budget the service lost goes
    // from it, and would be asked for again.
    m_hasFinished = true;
    Q_EMIT finished();
}

void BudgetAlertsEditModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void BudgetAlertsEditModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
