/*
 * Holds what the user enters for a new or an existing shared budget and turns it into one create
 * or update request. startCreate or startEdit binds the form once, to a list model or to a detail
 * model, and that choice decides where the busy state, the error and save go. While editing,
 * m_draft holds the unsaved split: the editor m_split reports edits through draftEdited, and
 * showSplit hands it the draft, the members and the limit again when one of them may have changed.
 * A save asks to close the form on success and leaves it open on failure.
 */
#include "ViewModels/SharedBudgets/SharedBudgetForm.h"

#include "Models/PeriodKeys.h"
#include "Models/SharedBudgetSplitDrafts.h"
#include "Services/CategoryStore.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BudgetCategory.h"
#include "Shared/WireMoney.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetText.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

using namespace Qt::StringLiterals;

namespace {

// Text that is no number counts as zero here, so typed limits are checked with normalizedLimit or
// typedLimit before they get this far.
Decimal plainDecimal(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text);
}

// A category that BudgetCategory does not know still gets a symbol, the credit card.
QString symbolFor(const QString &category)
{
    const auto budgetCategory = BudgetCategory::fromRawValue(category);
    return budgetCategory ? budgetCategory->symbolName() : u"creditcard.fill"_s;
}

} // namespace

std::array<ListRole<SharedBudgetCategoryChoice>, 3> SharedBudgetCategoryChoice::roles()
{
    return {listRole<&SharedBudgetCategoryChoice::value>("key"),
            listRole<&SharedBudgetCategoryChoice::title>("title"),
            listRole<&SharedBudgetCategoryChoice::symbol>("symbol")};
}

SharedBudgetForm::SharedBudgetForm(QObject *parent)
    : QObject(parent)
{
    // These models are members of the form, so nothing else may take ownership of them and delete
    // them.
    keptByCpp(&m_split);
    keptByCpp(&m_categoryChoices);
    keptByCpp(&m_periodChoices);
    const auto spending = BudgetCategory::spendingCases();
    // The list is checked first because first() on an empty list is undefined.
    m_category = spending.isEmpty() ? QString() : spending.first().rawValue();
    m_period = PeriodKeys::monthly.toString();
    // The edited draft is taken over without showSplit, which would push it back into the editor
    // it just came from. Without a draft, as in a new budget, there is nothing to update.
    connect(&m_split, &SharedBudgetSplitEditorModel::draftEdited, this, [this] {
        if (!m_draft)
            return;
        m_draft = m_split.draft();
        Q_EMIT formChanged();
    });
    // The shared translator and category store can outlive the form; with the form as context, the
    // connections end with it.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildChoices();
        Q_EMIT formChanged();
    });
    connect(CategoryStore::shared().get(), &CategoryStore::catalogChanged, this, [this] {
        rebuildChoices();
        Q_EMIT formChanged();
    });
    rebuildChoices();
}

SharedBudgetForm::~SharedBudgetForm() = default;

// A form already bound to either model ignores further starts, so m_list and m_detail are not both
// set.
void SharedBudgetForm::startCreate(SharedBudgetsViewModel *list)
{
    if (m_list || m_detail || !list)
        return;
    m_list = list;
    connect(list, &SharedBudgetsViewModel::isSavingChanged, this, &SharedBudgetForm::formChanged);
    connect(list, &SharedBudgetsViewModel::errorChanged, this, &SharedBudgetForm::formChanged);
    Q_EMIT formChanged();
}

// The form works on the screen's own model, so a saved edit shows on the screen without another
// load. A screen whose budget id is not set yet has no model, and the call does nothing.
void SharedBudgetForm::startEdit(SharedBudgetDetailScreen *screen)
{
    if (screen && screen->sharedDetailModel())
        startEdit(screen->sharedDetailModel());
}

void SharedBudgetForm::startEdit(std::shared_ptr<SharedBudgetDetailViewModel> detailModel)
{
    if (m_list || m_detail || !detailModel)
        return;
    m_detail = std::move(detailModel);
    if (const SharedBudgetDetail *held = detail()) {
        m_name = held->name;
        m_limitText = SharedBudgetsViewModel::editableLimit(held->limit, m_locale);
        m_category = held->category;
        m_period = held->period;
        m_draft = makeSharedBudgetSplitDraft(held->split, held->activeMembers());
    } else {
        m_name.clear();
        m_limitText.clear();
        m_category.clear();
    }
    // The group the draft was made for; detailChanged compares later details with it.
    m_memberIds = activeMemberIds();
    SharedBudgetDetailViewModel *model = m_detail.get();
    connect(model, &SharedBudgetDetailViewModel::detailChanged, this,
            &SharedBudgetForm::detailChanged);
    for (const auto signal : {&SharedBudgetDetailViewModel::isWorkingChanged,
                              &SharedBudgetDetailViewModel::errorChanged})
        connect(model, signal, this, &SharedBudgetForm::formChanged);
    showSplit();
    Q_EMIT formChanged();
    // Started after the fields are filled and the signals connected, so that a newer detail
    // arrives through detailChanged. It is not awaited, as load reports failures through the
    // model's error.
    m_detail->load();
}

// Points into the model's own detail, whose content the next answer replaces. Ask again after a
// co_await instead of keeping the pointer.
const SharedBudgetDetail *SharedBudgetForm::detail() const
{
    return m_detail && m_detail->detail() ? &*m_detail->detail() : nullptr;
}

// Depends on a held detail, not on m_detail alone, so it is false while a bound model has nothing
// loaded yet.
bool SharedBudgetForm::isEditing() const
{
    return detail() != nullptr;
}

QStringList SharedBudgetForm::activeMemberIds() const
{
    QStringList ids;
    if (const SharedBudgetDetail *held = detail()) {
        for (const SharedBudgetMember &member : held->activeMembers())
            ids.append(member.id);
    }
    return ids;
}

void SharedBudgetForm::detailChanged()
{
    const QStringList ids = activeMemberIds();
    // The ids are compared in order. If someone else only renames the budget, the ids stay equal
    // and the unsaved percents survive.
    if (ids != m_memberIds) {
        m_memberIds = ids;
        if (const SharedBudgetDetail *held = detail()) {
            // Unsaved percents of people who are no longer the same group are dropped.
            m_draft = makeSharedBudgetSplitDraft(held->split, held->activeMembers());
            m_splitWasReset = true;
        }
    }
    // Needed for an unchanged group too, since the new detail may bring other member data or
    // another saved limit.
    showSplit();
    Q_EMIT formChanged();
}

void SharedBudgetForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT formChanged();
}

QString SharedBudgetForm::nameMessage() const
{
    // An empty name gets no message, so a blank form does not open with a complaint.
    if (m_name.isEmpty())
        return {};
    return SharedBudgetsViewModel::validateName(m_name).value_or(QString());
}

void SharedBudgetForm::setLimitText(const QString &text)
{
    if (text == m_limitText)
        return;
    m_limitText = text;
    // The split editor is given the limit as well and has to follow the typing.
    showSplit();
    Q_EMIT formChanged();
}

void SharedBudgetForm::setCategory(const QString &category)
{
    // Category and period are fixed once a budget is held; changes() carries the name, limit and
    // split alone.
    if (category == m_category || isEditing())
        return;
    m_category = category;
    Q_EMIT formChanged();
}

QString SharedBudgetForm::categoryLabel() const
{
    // A category missing from the catalog shows its raw value.
    return CategoryStore::shared()->catalog().label(m_category).value_or(m_category);
}

QString SharedBudgetForm::categorySymbol() const
{
    return symbolFor(m_category);
}

void SharedBudgetForm::setPeriod(const QString &period)
{
    if (period == m_period || isEditing())
        return;
    m_period = period;
    Q_EMIT formChanged();
}

QString SharedBudgetForm::periodLabel() const
{
    return periodTypeLabel(m_period);
}

QString SharedBudgetForm::currencyNote() const
{
    if (const SharedBudgetDetail *held = detail())
        return AppLanguage::localized("Amounts are in %1, the currency this budget was made in.")
                .arg(held->currency);
    return AppLanguage::localized("Amounts are in your display currency, %1. Everyone's spending "
                                  "is counted in it, converted on the day of each purchase.")
            .arg(CurrencyStore::shared()->displayCurrency());
}

bool SharedBudgetForm::showsSplit() const
{
    const SharedBudgetDetail *held = detail();
    // A single member has nobody to share with: one active member hides the split, two show it.
    return held && m_draft && held->activeMembers().size() > 1;
}

void SharedBudgetForm::showSplit()
{
    const SharedBudgetDetail *held = detail();
    if (!held || !m_draft)
        return;
    const auto typed = SharedBudgetsViewModel::normalizedLimit(m_limitText, m_locale);
    // A limit that cannot be read yet falls back to the saved one. With 300 saved, typing 450
    // shows the split of 450, and a cleared field shows that of 300.
    const Decimal limit = typed ? plainDecimal(*typed) : plainDecimal(held->limit);
    m_split.show(*m_draft, held->activeMembers(), limit, held->currency);
}

bool SharedBudgetForm::isBusy() const
{
    if (m_detail)
        return m_detail->isWorking();
    return m_list && m_list->isSaving();
}

QString SharedBudgetForm::error() const
{
    if (m_detail)
        return m_detail->errorText();
    return m_list ? m_list->errorText() : QString();
}

// validateName returns a message for a bad name, hence the negation. A form without a draft skips
// the split check, and a running request blocks a second save.
bool SharedBudgetForm::canSave() const
{
    return !SharedBudgetsViewModel::validateName(m_name)
            && SharedBudgetsViewModel::normalizedLimit(m_limitText, m_locale)
            && (!m_draft || m_draft->isValid()) && !isBusy();
}

// The typed limit keeps its text and is read anew by the rules of the new locale, which can change
// both the split and canSave.
void SharedBudgetForm::setLocale(const QLocale &locale)
{
    m_locale = locale;
    showSplit();
    Q_EMIT formChanged();
}

// Collects just what differs from the held detail, so untouched fields stay unset in the request.
SharedBudgetChanges SharedBudgetForm::changes(const SharedBudgetDetail &detail, const QString &name,
                                              const QString &limit,
                                              const std::optional<SharedBudgetSplitDraft> &split)
{
    SharedBudgetChanges changes;
    // Trimmed before comparing, so spaces added around an unchanged name are no change.
    const QString trimmed = trimmedSpacesAndTabs(name);
    if (trimmed != detail.name)
        changes.name = trimmed;
    // Compared as numbers, not as text: 250 against a saved 250.00 is no change.
    if (plainDecimal(limit) != plainDecimal(detail.limit))
        changes.limit = limit;
    if (split && sharedBudgetSplitDiffers(*split, detail.split.mode, detail.activeMembers()))
        changes.split = split;
    return changes;
}

void SharedBudgetForm::save()
{
    const auto typed = SharedBudgetsViewModel::typedLimit(m_limitText, m_locale);
    // Checked again here, so a call that does not come from an enabled button is refused too.
    if (!typed || !canSave())
        return;
    // What is sent is never a figure the user has not seen.
    if (typed->isRounded())
        setLimitText(SharedBudgetsViewModel::editableLimit(typed->wireText(), m_locale));
    const QString limit = typed->value().normalized().toString();
    if (!m_detail) {
        if (m_list)
            saveCreate(limit);
        return;
    }
    const SharedBudgetDetail *held = detail();
    // Without a held detail there is nothing to compare the fields with, so nothing is sent.
    if (!held)
        return;
    const SharedBudgetChanges edit = changes(*held, m_name, limit, m_draft);
    // Nothing differs: the form closes as after a save, with no request and no stale announcement.
    if (edit == SharedBudgetChanges {}) {
        Q_EMIT closeRequested();
        return;
    }
    saveEdit(edit);
}

// The limit is taken by value because save returns at the first suspension, and its local string
// is gone by the time the answer comes.
QCoro::Task<> SharedBudgetForm::saveCreate(QString limit)
{
    // The form can be destroyed while the request runs, so after the wait it is reached through
    // this pointer and not through its members.
    const QPointer<SharedBudgetForm> form(this);
    const QPointer<SharedBudgetsViewModel> list = m_list;
    const auto budget = co_await list->create(m_name, m_category, std::move(limit), m_period);
    // No budget means the creation failed; the form stays open and error() shows the list's
    // message.
    if (!form || !budget)
        co_return;
    Q_EMIT form->closeRequested();
    Q_EMIT form->created(budget->id);
}

QCoro::Task<> SharedBudgetForm::saveEdit(SharedBudgetChanges edit)
{
    const QPointer<SharedBudgetForm> form(this);
    // A pointer of its own keeps the model for the whole update, even when the form and its
    // m_detail are gone.
    const auto model = m_detail;
    const bool saved = co_await model->update(std::move(edit));
    if (form && saved)
        Q_EMIT form->closeRequested();
}

// The labels are fixed when the lists are built, which is why a new language or catalog has to run
// this again. The chosen category and period are kept as keys and stay as they are.
void SharedBudgetForm::rebuildChoices()
{
    QList<SharedBudgetCategoryChoice> categories;
    for (const CategoryOption &option : CategoryStore::shared()->catalog().budgetOptions())
        categories.append({option.value, option.label, symbolFor(option.value)});
    m_categoryChoices.replace(categories);
    QList<ChoiceOption> periods;
    for (const QStringView key : PeriodKeys::all)
        periods.append({key.toString(), periodTypeLabel(key)});
    m_periodChoices.replace(periods);
}
