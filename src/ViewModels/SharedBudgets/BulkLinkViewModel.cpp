/*
 * Takes a bulk link from the budget list through a dry run to the real run. load() fills the
 * picker rows, choose() marks a budget and stores the counts of its dry run, and apply() repeats
 * that request for real once those counts show something to add. Both runs go through
 * sendBulkLink(), so they carry the same filters. The selection number ties a dry run's answer to
 * the choice that asked for it. State changes go through the setters, whose signals also drive the
 * two computed properties, chooseHint and canApply.
 */
#include "ViewModels/SharedBudgets/BulkLinkViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Services/SharedBudgetServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/CategoryName.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include <QSet>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

// The constructor is private, so a model is always owned by a shared_ptr; apply() relies on that
// when it calls shared_from_this().
std::shared_ptr<BulkLinkViewModel>
BulkLinkViewModel::create(TransactionFilters filters,
                          std::shared_ptr<SharedBudgetServicing> service,
                          std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait,
                          std::chrono::milliseconds pause)
{
    return std::shared_ptr<BulkLinkViewModel>(new BulkLinkViewModel(
            std::move(filters), std::move(service), std::move(changes), std::move(wait), pause));
}

BulkLinkViewModel::BulkLinkViewModel(TransactionFilters filters,
                                     std::shared_ptr<SharedBudgetServicing> service,
                                     std::shared_ptr<TransactionChanges> changes,
                                     SharedBudgetWait wait, std::chrono::milliseconds pause)
    : m_filters(std::move(filters))
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_wait(std::move(wait))
    , m_pause(pause)
{
    // The hint is computed on each read from the budgets and the selection, so a change of either
    // has to announce it too.
    for (const auto signal :
         {&BulkLinkViewModel::budgetsChanged, &BulkLinkViewModel::selectedChanged})
        connect(this, signal, this, &BulkLinkViewModel::chooseHintChanged);
    // These are the signals of the five fields canApply() reads. A condition added there needs its
    // signal here, or the button keeps its old state.
    for (const auto signal :
         {&BulkLinkViewModel::isApplyingChanged, &BulkLinkViewModel::isPreviewingChanged,
          &BulkLinkViewModel::appliedChanged, &BulkLinkViewModel::selectedChanged,
          &BulkLinkViewModel::previewChanged})
        connect(this, signal, this, &BulkLinkViewModel::canApplyChanged);
}

std::optional<QString> BulkLinkViewModel::filteredCategory() const
{
    if (!m_filters.category)
        return std::nullopt;
    return m_filters.category->rawValue();
}

// The fitting budgets move to the front and the rest keep their order behind them: with A, B, C, D
// loaded and B and D fitting, the result is B, D, A, C. When none fits, the service's order
// stands.
QList<SharedBudgetSummary> BulkLinkViewModel::orderedBudgets() const
{
    const QList<SharedBudgetSummary> fitting = budgetsForCategory(m_budgets, filteredCategory());
    if (fitting.isEmpty())
        return m_budgets;
    // The ids keep a fitting budget from being listed a second time in the loop below.
    QSet<QString> fittingIDs;
    for (const SharedBudgetSummary &budget : fitting)
        fittingIDs.insert(budget.id);
    QList<SharedBudgetSummary> ordered = fitting;
    for (const SharedBudgetSummary &budget : m_budgets) {
        if (!fittingIDs.contains(budget.id))
            ordered.append(budget);
    }
    return ordered;
}

namespace {

// No result gives an empty map, which a view can tell apart from a result whose counts are all 0.
QVariantMap bulkLinkValues(const std::optional<SharedBudgetBulkLinkResult> &result)
{
    if (!result)
        return {};
    return {{u"dryRun"_s, result->dryRun},
            {u"matched"_s, result->matched},
            {u"added"_s, result->added},
            {u"alreadyLinked"_s, result->alreadyLinked},
            {u"skippedCategory"_s, result->skippedCategory},
            {u"skippedElsewhere"_s, result->skippedElsewhere}};
}

} // namespace

QVariantMap BulkLinkViewModel::selectedValues() const
{
    return m_selected ? SharedBudgetRow::from(*m_selected).values() : QVariantMap();
}

QString BulkLinkViewModel::previewSummary() const
{
    return m_preview ? bulkLinkSummary(*m_preview) : QString();
}

QVariantMap BulkLinkViewModel::previewValues() const
{
    return bulkLinkValues(m_preview);
}

QVariantMap BulkLinkViewModel::appliedValues() const
{
    return bulkLinkValues(m_applied);
}

std::optional<QString> BulkLinkViewModel::chooseHint() const
{
    if (m_selected)
        return std::nullopt;
    const QList<SharedBudgetSummary> fitting = budgetsForCategory(m_budgets, filteredCategory());
    // One fitting budget or none leaves nothing to choose between. The check also guarantees that
    // first() below has an element.
    if (fitting.size() < 2)
        return std::nullopt;
    const QString category = fitting.first().category;
    // A category without a listed name is shown by its raw value.
    const QString label = CategoryName::ListedNames::shared()->name(category).value_or(category);
    return AppLanguage::localizedPlural(
                   "%n of your shared budgets are for %1. Choose the one to add these to.",
                   fitting.size())
            .arg(label);
}

// A successful run blocks another until choose() clears m_applied, while a failed one leaves
// m_applied empty and may be repeated. A dry run that matched 12 but would add 0 keeps the button
// off.
bool BulkLinkViewModel::canApply() const
{
    return !m_isApplying && !m_isPreviewing && !m_applied && m_selected && m_preview
            && m_preview->added > 0;
}

QCoro::Task<> BulkLinkViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    try {
        auto listing = m_service->list(token);
        const SharedBudgetList list = co_await listing;
        // The budgets go in before hasLoaded is announced, so whoever reacts to that signal
        // already finds the rows.
        setBudgets(list.budgets);
        setHasLoaded(true);
    } catch (...) {
        // Cancelling comes with the end of the model, so nothing of it may be touched here. The
        // token is a copy in this coroutine's frame and can still be read.
        if (token.isCancelled())
            co_return;
        // A failed load counts as loaded too, which ends the waiting state and leaves the error to
        // be shown.
        setHasLoaded(true);
        // The exception is kept instead of its text, so the message can be worked out again in
        // another language.
        setError(LocalizedText(
                [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
}

QCoro::Task<> BulkLinkViewModel::choose(SharedBudgetSummary budget)
{
    if (m_isApplying)
        co_return;
    const Async::CancellationToken token = m_work.token();
    // Each choice remembers its own number. If A is picked as 1 and B as 2 before A's answer
    // arrives, 1 no longer equals 2 and A's answer or error is dropped.
    const qint64 selection = ++m_selection;
    Q_EMIT selectionChanged();
    // Copied first, because the next line moves the budget away.
    const QString id = budget.id;
    setSelected(std::move(budget));
    // The old counts go before the new request starts, so apply() can never run on another
    // budget's preview.
    setPreview(std::nullopt);
    setApplied(std::nullopt);
    setError(std::nullopt);
    setPreviewing(true);
    try {
        auto previewing = sendBulkLink(id, true, token);
        const SharedBudgetBulkLinkResult preview = co_await previewing;
        if (selection == m_selection)
            setPreview(preview);
    } catch (...) {
        if (token.isCancelled())
            co_return;
        if (selection == m_selection)
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
    // Reached after an answer and after a failure. An overtaken choice leaves the flag alone, as
    // the newer dry run is still out; the preview is already stored when the flag falls.
    if (selection == m_selection)
        setPreviewing(false);
}

QCoro::Task<> BulkLinkViewModel::apply()
{
    if (!canApply())
        co_return;
    // The real run goes on when the sheet closes, so that its change is announced.
    const std::shared_ptr<BulkLinkViewModel> self = shared_from_this();
    // Set before the first suspension, this turns away a second apply() and any choose(), so the
    // selected budget stays the same until the answer.
    setApplying(true);
    setError(std::nullopt);
    try {
        // The empty token ties this request to no scope, unlike the dry run, which m_work cancels.
        auto applying = sendBulkLink(m_selected->id, false, {});
        const SharedBudgetBulkLinkResult applied = co_await applying;
        setApplied(applied);
        // Raised only after success. Counting up makes every run a new value, even when several
        // follow one another.
        m_changes->setListsStaleCount(m_changes->listsStaleCount() + 1);
        m_changes->setSharedBudgetsStaleCount(m_changes->sharedBudgetsStaleCount() + 1);
    } catch (...) {
        setError(LocalizedText(
                [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
    // After a failure this makes canApply() true again with the same preview; after a success
    // m_applied keeps it false.
    setApplying(false);
}

QCoro::Task<SharedBudgetBulkLinkResult>
BulkLinkViewModel::sendBulkLink(QString id, bool dryRun, Async::CancellationToken token)
{
    // Local copies let the lambda capture values instead of the model, so each attempt sends the
    // same request without reaching into members.
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const TransactionFilters filters = m_filters;
    std::function<QCoro::Task<SharedBudgetBulkLinkResult>()> send = [=] {
        return service->bulkLink(id, filters, dryRun, token);
    };
    return sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
}

void BulkLinkViewModel::setBudgets(const QList<SharedBudgetSummary> &budgets)
{
    if (m_budgets == budgets)
        return;
    m_budgets = budgets;
    // The rows are replaced before the signal, so listeners never see the new budgets beside the
    // old rows.
    m_orderedRows.replace(SharedBudgetRow::from(orderedBudgets()));
    Q_EMIT budgetsChanged();
}

void BulkLinkViewModel::setHasLoaded(bool hasLoaded)
{
    if (m_hasLoaded == hasLoaded)
        return;
    m_hasLoaded = hasLoaded;
    Q_EMIT hasLoadedChanged();
}

void BulkLinkViewModel::setSelected(const std::optional<SharedBudgetSummary> &selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
}

void BulkLinkViewModel::setPreview(const std::optional<SharedBudgetBulkLinkResult> &preview)
{
    // choose() empties the preview first, so a repeated dry run with equal counts still notifies,
    // once for the clearing and once for the answer.
    if (m_preview == preview)
        return;
    m_preview = preview;
    Q_EMIT previewChanged();
}

void BulkLinkViewModel::setApplied(const std::optional<SharedBudgetBulkLinkResult> &applied)
{
    if (m_applied == applied)
        return;
    m_applied = applied;
    Q_EMIT appliedChanged();
}

void BulkLinkViewModel::setPreviewing(bool previewing)
{
    if (m_isPreviewing == previewing)
        return;
    m_isPreviewing = previewing;
    Q_EMIT isPreviewingChanged();
}

void BulkLinkViewModel::setApplying(bool applying)
{
    if (m_isApplying == applying)
        return;
    m_isApplying = applying;
    Q_EMIT isApplyingChanged();
}

void BulkLinkViewModel::setError(const std::optional<LocalizedText> &error)
{
    // No emit is needed here: m_error was given errorChanged when it was made.
    m_error.set(error);
}

// Sentences whose count is 0 are left out. With 12 matched, 3 already linked, 2 of another
// category and 7 to add, the text has three sentences, for 12, 3 and 2; the 7 itself is not
// mentioned.
QString bulkLinkSummary(const SharedBudgetBulkLinkResult &result)
{
    QStringList sentences {AppLanguage::localizedPlural("%n transactions match.", result.matched)};
    if (result.alreadyLinked > 0)
        sentences.append(
                AppLanguage::localizedPlural("%n already counted here.", result.alreadyLinked));
    if (result.skippedCategory > 0)
        sentences.append(AppLanguage::localizedPlural(
                "%n are in a different category, so they are left out.", result.skippedCategory));
    if (result.skippedElsewhere > 0)
        sentences.append(AppLanguage::localizedPlural(
                "%n count in another shared budget, so they are left out.",
                result.skippedElsewhere));
    if (result.added == 0)
        sentences.append(AppLanguage::localized("Nothing to add."));
    return sentences.join(u' ');
}
