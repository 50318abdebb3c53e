/*
 * Presents a bulk-link model to QML as a list of budget rows and a set of texts and flags. User
 * actions go straight to the model, and its signals come back to rebuild(), which makes all rows
 * anew and sends one changed() for everything else. The getters read the model directly, so only
 * the rows are a copy that can go stale.
 */
#include "ViewModels/SharedBudgets/BulkLinkScreen.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/BulkLinkViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

// These names are the ones QML delegates use, so renaming one here means renaming it there.
std::array<ListRole<BulkLinkBudgetRow>, 5> BulkLinkBudgetRow::roles()
{
    return {listRole<&BulkLinkBudgetRow::id>("budgetId"),
            listRole<&BulkLinkBudgetRow::title>("title"),
            listRole<&BulkLinkBudgetRow::categoryName>("categoryName"),
            listRole<&BulkLinkBudgetRow::isSelected>("isSelected"),
            listRole<&BulkLinkBudgetRow::isLast>("isLast")};
}

namespace {

std::shared_ptr<BulkLinkViewModel> makeModel(TransactionFilters filters)
{
    const auto services = ScreenWiring<SharedBudgetScreens>::dependencies();
    return BulkLinkViewModel::create(std::move(filters), services.sharedBudgets, services.changes);
}

} // namespace

BulkLinkScreen::BulkLinkScreen(TransactionFilters filters, QObject *parent)
    : QObject(parent)
    , m_bulk(makeModel(std::move(filters)))
{
    // The rows are a member of this object, so QML must not delete them.
    keptByCpp(&m_rows);
    BulkLinkViewModel *bulk = m_bulk.get();
    // Any of these can affect a row or a getter, so all lead to the same full rebuild. A getter
    // that reads a further model value needs that value's signal in this list.
    for (const auto signal :
         {&BulkLinkViewModel::budgetsChanged, &BulkLinkViewModel::hasLoadedChanged,
          &BulkLinkViewModel::selectedChanged, &BulkLinkViewModel::previewChanged,
          &BulkLinkViewModel::appliedChanged, &BulkLinkViewModel::isPreviewingChanged,
          &BulkLinkViewModel::isApplyingChanged, &BulkLinkViewModel::errorChanged,
          &BulkLinkViewModel::chooseHintChanged, &BulkLinkViewModel::canApplyChanged})
        connect(bulk, signal, this, &BulkLinkScreen::rebuild);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BulkLinkScreen::rebuild);
    // Fills the rows from the model's present state without waiting for a first signal.
    rebuild();
}

// QObject's own destructor would cut the connections too, but only after m_rows has been
// destroyed.
BulkLinkScreen::~BulkLinkScreen()
{
    // The model stays while a real run is under way, and its previews end as it goes: neither
    // may redraw rows that are no longer there.
    m_bulk->disconnect(this);
}

// True until the first load is done, so that a list not yet fetched is not taken for an empty one;
// false only once loaded with no budgets.
bool BulkLinkScreen::showsBudgets() const
{
    return !m_bulk->hasLoaded() || !m_bulk->budgets().isEmpty();
}

QString BulkLinkScreen::chooseHint() const
{
    return m_bulk->chooseHintText();
}

bool BulkLinkScreen::isPreviewing() const
{
    return m_bulk->isPreviewing();
}

QString BulkLinkScreen::resultText() const
{
    if (!m_bulk->applied())
        return {};
    return AppLanguage::localizedPlural("Added %n transactions.", m_bulk->applied()->added);
}

QString BulkLinkScreen::previewText() const
{
    return m_bulk->previewSummary();
}

QString BulkLinkScreen::error() const
{
    return m_bulk->errorText();
}

QString BulkLinkScreen::applyTitle() const
{
    const auto &preview = m_bulk->preview();
    // A missing preview and one that would add nothing both get the title without a number; a
    // preview adding 4 gives the plural text for 4.
    if (!preview || preview->added < 1)
        return AppLanguage::localized("Add transactions");
    return AppLanguage::localizedPlural("Add %n transactions", preview->added);
}

bool BulkLinkScreen::canApply() const
{
    return m_bulk->canApply();
}

bool BulkLinkScreen::isApplying() const
{
    return m_bulk->isApplying();
}

void BulkLinkScreen::load()
{
    m_bulk->load();
}

// The rows carry only an id, so the full summary is looked up in the model. An id that is no
// longer listed does nothing.
void BulkLinkScreen::choose(const QString &budgetId)
{
    for (const SharedBudgetSummary &budget : m_bulk->budgets()) {
        if (budget.id == budgetId) {
            m_bulk->choose(budget);
            // Leaves at once, as choosing may signal and change what the loop runs over.
            return;
        }
    }
}

void BulkLinkScreen::apply()
{
    m_bulk->apply();
}

void BulkLinkScreen::rebuild()
{
    // Taken once, so that the titles, which are worked out against the whole list, and the
    // last-row mark agree on the same budgets.
    const QList<SharedBudgetSummary> ordered = m_bulk->orderedBudgets();
    QList<BulkLinkBudgetRow> rows;
    rows.reserve(ordered.size());
    // The row count is read before the new row is added: with three budgets it is 0, 1, 2, and
    // only 2 equals 3 - 1 and marks the last. A category without a listed name shows its raw
    // value.
    for (const SharedBudgetSummary &budget : ordered)
        rows.append({.id = budget.id,
                     .title = sharedBudgetChoiceTitle(budget, ordered),
                     .categoryName = CategoryName::ListedNames::shared()
                                             ->name(budget.category)
                                             .value_or(budget.category),
                     .isSelected = budget.id == m_bulk->selectedID(),
                     .isLast = rows.size() == ordered.size() - 1});
    // Replaced before the signal, so that whoever reacts to changed() finds the new rows.
    m_rows.replace(rows);
    Q_EMIT changed();
}
