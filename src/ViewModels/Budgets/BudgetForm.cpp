/*
 * Fills a budget's fields from an existing budget, a suggestion or defaults, keeps them in step
 * while the user edits, and sends them through the game model. Category, amount text and period
 * are the shared state: a change stores the value, announces it and, for category and period,
 * rebuilds the suggestion chips, which depend on both. save() checks the limit and hands copies of
 * the fields to a free coroutine, which answers with saved() or an error text. Names, symbols and
 * the reward are worked out on each read, so the constructor wires the signals that tell readers
 * to ask again.
 */
#include "ViewModels/Budgets/BudgetForm.h"

#include "Models/PeriodKeys.h"
#include "Networking/FailureDescription.h"
#include "Platform/Decimal.h"
#include "Platform/Outcome.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/TypedAmount.h"
#include "Shared/WireMoney.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

namespace {

// Plain decimal text without trailing fraction zeros; the text itself when it is no number.
QString plainAmountText(const QString &amount)
{
    // An amount of "12.50" goes into the field as "12.5". Unreadable text is shown unchanged, so
    // the user sees what is stored and a save can refuse it.
    const std::optional<Decimal> value = WireMoney::read(amount);
    return value ? value->normalized().toString() : amount;
}

QString symbolOf(const QString &category)
{
    // A key outside the built-in categories has no symbol of its own, so it gets the credit card.
    const std::optional<BudgetCategory> known = BudgetCategory::fromRawValue(category);
    return known ? known->symbolName() : QStringLiteral("creditcard.fill");
}

} // namespace

// Needs a live game model when called, which save() checks. The texts come by value because the
// form may change or go away while the request runs.
QCoro::Task<> runBudgetFormSave(QPointer<BudgetForm> form, QPointer<GamificationViewModel> vm,
                                QString category, QString amount, QString periodType,
                                BudgetAlertChanges alerts)
{
    auto creating = Async::outcomeOf(vm->createBudget(category, amount, periodType, alerts));
    const auto created = co_await creating;
    // The sheet may have been closed during the request; the budget's creation has run its course
    // by then, and there is nobody left to tell.
    if (!form)
        co_return;
    if (created) {
        Q_EMIT form->saved();
    } else {
        // What the service refused says more than any sentence of ours; the general one stands
        // for every failure that came without its words.
        form->setError(LocalizedText([failure = created.failure()] {
            // The failure is copied into the function, so the sentence can be built again after
            // this coroutine has ended.
            return refusalText(failure).value_or(
                    AppLanguage::localized("Could not save budget. Please try again."));
        }));
    }
    // Reached after a refusal too, so the user can correct the form and save again.
    form->setSaving(false);
}

std::array<ListRole<BudgetSuggestionChip>, 4> BudgetSuggestionChip::roles()
{
    // The strings are the role names a QML delegate binds to. The return type fixes their number,
    // so a new role needs a change there as well.
    return {listRole<&BudgetSuggestionChip::category>("category"),
            listRole<&BudgetSuggestionChip::name>("name"),
            listRole<&BudgetSuggestionChip::amount>("amount"),
            listRole<&BudgetSuggestionChip::isSelected>("isSelected")};
}

// The initialisers lean on the order in which the members are declared: m_editing comes before
// m_prefill and the alerts baseline, which read the member and not the moved-from parameter. When
// both sources are given, editing wins and the suggestion is dropped.
BudgetForm::BudgetForm(GamificationViewModel *vm, std::optional<CategoryBudget> editing,
                       std::optional<BudgetSuggestion> prefill, Dependencies dependencies,
                       QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_editing(std::move(editing))
    , m_prefill(m_editing ? std::nullopt : std::move(prefill))
    , m_dependencies(std::move(dependencies))
    , m_alertsBaseline(m_editing ? BudgetAlertSettings(*m_editing)
                                 : BudgetAlertSettings::defaults())
    , m_alerts(m_alertsBaseline)
{
    // These three are members that die with the form, so nothing else may delete them.
    keptByCpp(&m_alerts);
    keptByCpp(&m_suggestionChips);
    keptByCpp(&m_periodOptions);
    if (m_editing) {
        m_category = m_editing->category;
        m_amountText = plainAmountText(m_editing->amount);
        m_periodType = m_editing->periodType;
    } else if (m_prefill) {
        m_category = m_prefill->category;
        // The amount and the period are both taken as monthly; they have to match, or
        // changePeriod() would not recognise the limit as the suggestion's own.
        m_amountText = m_prefill->suggestedAmountFor(PeriodKeys::monthly);
        m_periodType = PeriodKeys::monthly.toString();
    } else {
        // A new budget starts on the first spending category with an empty limit. first() needs
        // that list to hold at least one entry.
        m_category = BudgetCategory::spendingCases().first().rawValue();
        m_periodType = PeriodKeys::monthly.toString();
    }
    if (m_vm) {
        // New suggestions change the chips and also the display name, which may come from a
        // suggestion, hence the second connection to categoryChanged.
        connect(m_vm, &GamificationViewModel::suggestionsChanged, this,
                &BudgetForm::showSuggestions);
        connect(m_vm, &GamificationViewModel::suggestionsChanged, this,
                &BudgetForm::categoryChanged);
        // The reward depends on whether the model lists a budget yet.
        connect(m_vm, &GamificationViewModel::budgetsChanged, this,
                &BudgetForm::rewardAmountChanged);
    }
    if (m_dependencies.categories)
        connect(m_dependencies.categories.get(), &CategoryStore::catalogChanged, this,
                &BudgetForm::categoryChanged);
    if (m_dependencies.currency)
        connect(m_dependencies.currency.get(), &CurrencyStore::displayCurrencyChanged, this,
                &BudgetForm::showSuggestions);
    // Chips and period options store translated text and have to be rebuilt; the category name is
    // looked up on each read, so its signal is enough.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        showSuggestions();
        showPeriods();
        Q_EMIT categoryChanged();
    });
    showSuggestions();
    showPeriods();
}

BudgetForm::~BudgetForm() = default;

void BudgetForm::setCategory(const QString &category)
{
    if (m_category == category)
        return;
    m_category = category;
    Q_EMIT categoryChanged();
    // Moves the selected mark to the new category's chip.
    showSuggestions();
}

// The first source that knows the category wins: the budget being replanned, the matching
// suggestion, the catalog, and at last the raw key, so an unknown category still shows something.
QString BudgetForm::categoryDisplayName() const
{
    if (m_editing)
        return m_editing->categoryName();
    if (const auto suggestion = selectedSuggestion())
        return suggestion->categoryName();
    if (m_dependencies.categories) {
        if (const auto label = m_dependencies.categories->catalog().label(m_category))
            return *label;
    }
    return m_category;
}

QString BudgetForm::categorySymbol() const
{
    return symbolOf(m_category);
}

void BudgetForm::setAmountText(const QString &text)
{
    if (m_amountText == text)
        return;
    m_amountText = text;
    Q_EMIT amountTextChanged();
    // The refusal speaks of the field, so it goes once the field holds a limit that reads.
    if (m_amountRefused && TypedAmount::read(m_amountText)) {
        // Only the refusal of the limit is cleared here. An error from a failed save stays while
        // the user types, until the next save removes it.
        m_amountRefused = false;
        setError({});
    }
}

int BudgetForm::rewardAmount() const
{
    // A replan counts as a further budget even if the model is gone or its list is empty.
    // Otherwise an empty list, or no model, gives 25.
    if (m_editing || (m_vm && !m_vm->budgets().isEmpty()))
        return 10;
    return 25;
}

std::optional<BudgetSuggestion> BudgetForm::selectedSuggestion() const
{
    if (m_editing)
        return std::nullopt;
    // The model's current suggestions come before the prefill, which serves until they are loaded
    // or when they lack the category.
    if (m_vm) {
        for (const BudgetSuggestion &suggestion : m_vm->suggestions()) {
            if (suggestion.category == m_category)
                return suggestion;
        }
    }
    if (m_prefill && m_prefill->category == m_category)
        return m_prefill;
    return std::nullopt;
}

void BudgetForm::appear()
{
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine and outlive the lambda object, which is gone once appear() returns.
    const auto run
            = [](QPointer<BudgetForm> form, std::shared_ptr<CoinStore> coins,
                 QPointer<GamificationViewModel> vm, bool loadsSuggestions) -> QCoro::Task<> {
        if (coins) {
            auto refreshing = coins->refresh();
            co_await refreshing;
        }
        // Checked after the wait for the coin balance, during which the form or the model may have
        // been destroyed.
        if (!form || !vm || !loadsSuggestions)
            co_return;
        auto loading = vm->loadSuggestions();
        co_await loading;
    };
    run(this, m_dependencies.coins, m_vm, !isReplan());
}

void BudgetForm::changePeriod(const QString &periodType)
{
    if (periodType == m_periodType)
        return;
    const QString oldPeriod = m_periodType;
    // Read as a save reads it, so that the limit scaled is the one that would be sent.
    const std::optional<TypedAmount> typedAmount = TypedAmount::read(m_amountText);
    if (typedAmount) {
        const Decimal typed = typedAmount->value();
        const std::optional<BudgetSuggestion> suggestion = selectedSuggestion();
        const std::optional<Decimal> suggestedBefore
                = suggestion ? suggestion->suggestedDecimalFor(oldPeriod) : std::nullopt;
        // The limit follows the suggestion when it equals the old period's figure and the new
        // period has one too. With 300 suggested monthly and 70 weekly, a typed 300 turns into 70
        // on the change to weekly, while 310 is scaled by the period lengths and rounded to a
        // whole number.
        const bool followsSuggestion = suggestedBefore && *suggestedBefore == typed
                && suggestion->suggestedDecimalFor(periodType);
        try {
            setAmountText(followsSuggestion ? suggestion->suggestedAmountFor(periodType)
                                            : convertPeriodAmount(typed, oldPeriod, periodType)
                                                      .rounded(0, RoundingMode::plain)
                                                      .normalized()
                                                      .toString());
        } catch (const DecimalOverflow &) {
            // A limit too long to scale stays as typed; saving it says what is wrong.
        }
    }
    // Set after the conversion, which works from the old period, and before the chips are rebuilt,
    // since they read the new one.
    m_periodType = periodType;
    Q_EMIT periodTypeChanged();
    showSuggestions();
}

void BudgetForm::applySuggestion(const QString &category)
{
    if (!m_vm)
        return;
    for (const BudgetSuggestion &suggestion : m_vm->suggestions()) {
        if (suggestion.category != category)
            continue;
        setCategory(category);
        // Uses the amount for the form's present period, so a later changePeriod() finds the limit
        // equal to the suggestion and keeps following it. A category without a suggestion changes
        // nothing.
        setAmountText(suggestion.suggestedAmountFor(m_periodType));
        return;
    }
}

void BudgetForm::save()
{
    if (m_isSaving || !m_vm)
        return;
    setError({});
    const std::optional<TypedAmount> amount = TypedAmount::read(m_amountText);
    // Remembers that the error about to show concerns the field, so setAmountText() can withdraw
    // it once the text reads as a limit.
    m_amountRefused = !amount;
    if (!amount) {
        // Passed as a function and not as finished text, so the sentence can be looked up again in
        // another language.
        setError(LocalizedText(
                [] { return AppLanguage::localized("Please enter a valid amount."); }));
        return;
    }
    if (amount->isRounded())
        setAmountText(amount->wireText());
    // Raised before the coroutine starts: it runs at once up to its first wait, and if it finished
    // without waiting, raising the flag afterwards would leave the form saving for good.
    setSaving(true);
    runBudgetFormSave(this, m_vm, m_category, amount->wireText(), m_periodType,
                      m_alerts.settings().changesFrom(m_alertsBaseline));
}

void BudgetForm::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void BudgetForm::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

// Rebuilds the whole list, because a chip's amount depends on period, currency and language and
// its mark on the category. A replan gets an empty list.
void BudgetForm::showSuggestions()
{
    QList<BudgetSuggestionChip> chips;
    if (m_vm && !m_editing) {
        const QString currency
                = m_dependencies.currency ? m_dependencies.currency->displayCurrency() : QString();
        for (const BudgetSuggestion &suggestion : m_vm->suggestions()) {
            const Decimal amount = WireMoney::readCountingUnreadableAsZero(
                    suggestion.suggestedAmounts.value(m_periodType));
            chips.append({suggestion.category, suggestion.categoryName(),
                          CurrencyFormatting::formatCurrency(amount, currency),
                          suggestion.category == m_category});
        }
    }
    m_suggestionChips.replace(std::move(chips));
}

// Labels are translated when the list is built, so a language change has to run this again.
void BudgetForm::showPeriods()
{
    QList<ChoiceOption> options;
    for (const QStringView key : PeriodKeys::all)
        options.append({key.toString(), periodTypeLabel(key)});
    m_periodOptions.replace(std::move(options));
}
