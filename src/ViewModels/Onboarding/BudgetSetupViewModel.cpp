/*
 * Turns budget suggestions into editable rows and the included rows into budgets. load() fills the
 * rows through replaceRows(), the edits reach them by id through changeRow(), and saveAll() sends
 * them and takes out those that were created. A row holds its amount as the text the user typed;
 * editedAmount() parses it afresh for both display and saving, so the two agree on what counts as
 * a number. Whenever rows are replaced or removed, the suggestions' state is told whether the list
 * is now empty.
 */
#include "ViewModels/Onboarding/BudgetSetupViewModel.h"

#include "Models/PeriodKeys.h"
#include "Networking/Requests/BudgetAlertChanges.h"
#include "Platform/Logging.h"
#include "Services/BudgetSuggesting.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/TypedAmount.h"
#include "Shared/WireMoney.h"

#include <QUuid>

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The amount as the user edited it, kept to the cent; none when it is no amount. Zero reads, so
// that the field's currency text follows it.
std::optional<TypedAmount> editedAmount(const QString &amount, const QLocale &locale)
{
    const std::optional<Decimal> typed
            = TypedAmount::readInLocale(amount, locale, TypedAmount::LocaleForm::orPoint);
    // Zero is accepted here, so a caller that needs more than zero has to check for it, as
    // wireAmountText() does.
    return typed ? TypedAmount::fromNumber(*typed, TypedAmount::Zero::accepted) : std::nullopt;
}

// One creation; its failure must not stop the others, so it is caught here and logged by kind
// and status only, never with the amounts.
QCoro::Task<bool> createBudget(std::shared_ptr<BudgetSuggesting> service, QString category,
                               QString amount, QString periodType)
{
    try {
        // The token that is never cancelled keeps a creation independent of m_scope, which stops
        // the load when the model goes. The arguments were taken by value, so they live in the
        // coroutine for as long as it runs.
        auto creating = service->createBudget(std::move(category), std::move(amount),
                                              std::move(periodType), BudgetAlertChanges {},
                                              Async::CancellationToken::never());
        co_await creating;
        co_return true;
    } catch (const std::exception &error) {
        qCWarning(lcNetwork) << "A suggested budget was not created:" << error.what();
        co_return false;
    }
}

QString suggestionsFailedText()
{
    return AppLanguage::localized("Could not load your budget suggestions.");
}

} // namespace

std::array<ListRole<BudgetPeriodChoice>, 2> BudgetPeriodChoice::roles()
{
    return {listRole<&BudgetPeriodChoice::key>("key"),
            listRole<&BudgetPeriodChoice::title>("title")};
}

BudgetSetupViewModel::BudgetSetupViewModel(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_suggestionsState([this] { load(); })
{
    // The signal below reports later language changes only, so the first titles are filled in
    // here.
    updatePeriodChoices();
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetSetupViewModel::updatePeriodChoices);
}

BudgetSetupViewModel::~BudgetSetupViewModel() = default;

std::shared_ptr<BudgetSetupViewModel> BudgetSetupViewModel::create(Dependencies dependencies)
{
    // The constructor is private, which rules out std::make_shared. The model has to be owned by a
    // shared_ptr because saveAll() calls shared_from_this(), which throws without one.
    return std::shared_ptr<BudgetSetupViewModel>(new BudgetSetupViewModel(std::move(dependencies)));
}

int BudgetSetupViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BudgetSetupViewModel::data(const QModelIndex &index, int role) const
{
    // Also checks that the row is within rowCount(), which keeps the at() below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BudgetRow &row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case CategoryNameRole:
        return row.suggestion.categoryName();
    case AmountRole:
        return row.amount;
    case AmountTextRole:
        // Worked out from the typed text at each request, so a change to the amount changes this
        // role too.
        return amountCurrencyText(row.amount, m_dependencies.locale,
                                  m_dependencies.displayCurrency());
    case PeriodTypeRole:
        return row.periodType;
    case IsIncludedRole:
        return row.isIncluded;
    case TypicalSpendTextRole: {
        const Decimal typical
                = WireMoney::readCountingUnreadableAsZero(row.suggestion.typicalSpend);
        return CurrencyFormatting::formatCurrency(typical, m_dependencies.displayCurrency(),
                                                  m_dependencies.locale, std::nullopt, 0);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> BudgetSetupViewModel::roleNames() const
{
    return {
            {IdRole, "rowId"},
            {CategoryNameRole, "categoryName"},
            {AmountRole, "amount"},
            {AmountTextRole, "amountText"},
            {PeriodTypeRole, "periodType"},
            {IsIncludedRole, "isIncluded"},
            {TypicalSpendTextRole, "typicalSpendText"},
    };
}

QCoro::Task<> BudgetSetupViewModel::load()
{
    // Rows shown while a load runs would take edits the answer then throws away.
    m_suggestionsState.setAsking(ScreenState::Held::Covered);
    // A local copy of the token: after a cancelled request the model may be gone, and the handler
    // can still ask the token and return before it touches a member.
    const auto alive = m_scope.token();
    QList<BudgetSuggestion> suggestions;
    try {
        auto fetching = m_dependencies.service->fetchBudgetSuggestions(alive);
        suggestions = co_await fetching;
    } catch (const std::exception &error) {
        // The screen is going away and took the request with it.
        if (alive.isCancelled())
            co_return;
        // "Continue" still goes on without budgets; "Try again" may bring them.
        qCWarning(lcNetwork) << "Budget suggestions were not loaded:" << error.what();
        m_suggestionsState.setFailed(LocalizedText(&suggestionsFailedText));
        co_return;
    }
    QList<BudgetRow> rows;
    rows.reserve(suggestions.size());
    for (const BudgetSuggestion &suggestion : std::as_const(suggestions)) {
        // A suggestion without a monthly amount still becomes a row, with empty text. As the row
        // starts out included, saveAll() refuses it until the user enters an amount, picks a
        // period that has one or leaves the row out.
        const QString monthly = PeriodKeys::monthly.toString();
        rows.append({
                .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .suggestion = suggestion,
                .amount = suggestedAmountText(suggestion, monthly),
                .periodType = monthly,
                .isIncluded = true,
        });
    }
    replaceRows(std::move(rows));
}

QCoro::Task<bool> BudgetSetupViewModel::saveAll()
{
    // Lives in the coroutine's frame and so holds the model across every co_await below, even if
    // its other owners let go.
    const auto self = shared_from_this();
    setSaving(true);
    setError({});

    // A snapshot of what is sent. Rows may be edited or reloaded while the requests run, and the
    // outcomes must still be matched to the ids they were started for.
    struct Creation
    {
        QString rowId;
        QString category;
        QString amount;
        QString periodType;
    };
    std::vector<Creation> creations;
    for (const BudgetRow &row : std::as_const(m_rows)) {
        if (!row.isIncluded)
            continue;
        // Under a German locale "812,5" goes out as "812.50"; "0" and empty text give none and end
        // the save here.
        const std::optional<QString> wire = wireAmountText(row.amount, m_dependencies.locale);
        if (!wire) {
            // Nothing goes out until every amount is usable, so a save is never half done by a
            // typo.
            setError(LocalizedText([category = row.suggestion.categoryName()] {
                // The function owns its copy of the name, so the sentence does not depend on the
                // row staying in the list.
                return AppLanguage::localized("Enter an amount above zero for %1.").arg(category);
            }));
            setSaving(false);
            co_return false;
        }
        creations.push_back({row.id, row.suggestion.category, *wire, row.periodType});
    }

    // All creations run at once; each is awaited in turn only to collect its outcome.
    std::vector<QCoro::Task<bool>> running;
    // A QCoro task starts when its function is called, not when it is awaited, so this loop
    // already sends the requests. Awaiting inside it would send them one after another.
    running.reserve(creations.size());
    for (const Creation &creation : creations)
        running.push_back(createBudget(m_dependencies.service, creation.category, creation.amount,
                                       creation.periodType));
    QList<QString> created;
    for (std::size_t i = 0; i < running.size(); ++i) {
        // running and creations share their order, so i names the same budget in both. A failed
        // request arrives as false rather than as an exception, and the loop goes on to the next.
        if (co_await running[i])
            created.append(creations[i].rowId);
    }

    // Created rows leave the list, so that trying again cannot create them twice.
    removeRowsWithIDs(created);
    // Compares with the snapshot, not with the rows. With three included rows and one failure it
    // is 2 against 3: two rows leave, one stays and the step is not marked. With none included it
    // is 0 against 0, which counts as done.
    const bool allCreated = created.size() == qsizetype(creations.size());
    if (allCreated)
        m_dependencies.markBudgetsSetUp();
    else
        setError(LocalizedText([] {
            return AppLanguage::localized(
                    "Some budgets weren't saved. They're still here, so you can try again.");
        }));
    setSaving(false);
    co_return allCreated;
}

void BudgetSetupViewModel::skip()
{
    m_dependencies.markBudgetsSetUp();
}

void BudgetSetupViewModel::toggle(const QString &id)
{
    changeRow(id, [](BudgetRow &row) {
        row.isIncluded = !row.isIncluded;
        return true;
    });
}

void BudgetSetupViewModel::updateAmount(const QString &id, const QString &amount)
{
    changeRow(id, [&amount](BudgetRow &row) {
        if (row.amount == amount)
            return false;
        row.amount = amount;
        return true;
    });
}

void BudgetSetupViewModel::updatePeriod(const QString &id, const QString &periodType)
{
    if (std::ranges::find(PeriodKeys::all, QStringView(periodType)) == PeriodKeys::all.end())
        return;
    changeRow(id, [this, &periodType](BudgetRow &row) {
        // Choosing the current period again must not reach the lines below, which would replace a
        // typed amount with the suggestion.
        if (row.periodType == periodType)
            return false;
        row.periodType = periodType;
        row.amount = suggestedAmountText(row.suggestion, periodType);
        return true;
    });
}

QString BudgetSetupViewModel::displayAmountText(const QString &decimalText, const QLocale &locale)
{
    const std::optional<Decimal> amount = WireMoney::read(decimalText);
    if (!amount)
        return decimalText;
    // A figure of two decimals at most, which the shortest form of its double writes exactly.
    return locale.toString(amount->rounded(2, RoundingMode::plain).toDouble(), 'f',
                           QLocale::FloatingPointShortest);
}

std::optional<QString> BudgetSetupViewModel::wireAmountText(const QString &amount,
                                                            const QLocale &locale)
{
    const std::optional<TypedAmount> edited = editedAmount(amount, locale);
    // The zero test comes after the amount was brought to cents, so "0,004" under a German locale
    // is refused too, although what was typed is not zero.
    if (!edited || edited->value().isZero())
        return std::nullopt;
    return edited->wireText();
}

QString BudgetSetupViewModel::amountCurrencyText(const QString &amount, const QLocale &locale,
                                                 const QString &displayCurrency)
{
    const std::optional<TypedAmount> edited = editedAmount(amount, locale);
    if (!edited)
        return amount;
    return CurrencyFormatting::formatCurrency(edited->value(), displayCurrency, locale);
}

QString BudgetSetupViewModel::suggestedAmountText(const BudgetSuggestion &suggestion,
                                                  const QString &period) const
{
    const auto found = suggestion.suggestedAmounts.constFind(period);
    // A period without a suggestion is no error; the amount field is left empty.
    if (found == suggestion.suggestedAmounts.cend())
        return {};
    return displayAmountText(*found, m_dependencies.locale);
}

void BudgetSetupViewModel::updatePeriodChoices()
{
    QList<BudgetPeriodChoice> choices;
    // The keys are the same at each rebuild and only the titles follow the language, so the period
    // types stored in the rows stay valid.
    for (const QStringView key : PeriodKeys::all)
        choices.append({key.toString(), periodTypeLabel(key)});
    m_periodChoices.replace(std::move(choices));
}

void BudgetSetupViewModel::replaceRows(QList<BudgetRow> rows)
{
    const bool wasEmpty = isEmpty();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (isEmpty() != wasEmpty)
        Q_EMIT isEmptyChanged();
    // Called even when the emptiness did not change, because it also ends the asking state that
    // load() began.
    m_suggestionsState.setAnswered(isEmpty());
}

void BudgetSetupViewModel::removeRowsWithIDs(const QList<QString> &ids)
{
    const bool wasEmpty = isEmpty();
    for (const QString &id : ids) {
        // The ids may be scattered over the list, so rows go one at a time, each with its own
        // begin and end calls. The break follows the removal at once, as i no longer names the
        // same row. An id that a reload has replaced meanwhile matches nothing and is passed over.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).id != id)
                continue;
            beginRemoveRows({}, int(i), int(i));
            m_rows.removeAt(i);
            endRemoveRows();
            break;
        }
    }
    if (isEmpty() != wasEmpty)
        Q_EMIT isEmptyChanged();
    m_suggestionsState.setAnswered(isEmpty());
}

void BudgetSetupViewModel::changeRow(const QString &id,
                                     const std::function<bool(BudgetRow &)> &change)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id != id)
            continue;
        // The callback edits the row in place and returns whether it changed anything; false keeps
        // the views from being notified.
        if (change(m_rows[i])) {
            const QModelIndex changed = index(int(i));
            // Without a list of roles, views treat all of the row's roles as changed. That is
            // needed because one edit can touch several: a new period brings a new amount and a
            // new currency text.
            Q_EMIT dataChanged(changed, changed);
        }
        return;
    }
}

void BudgetSetupViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT savingChanged();
}

void BudgetSetupViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
