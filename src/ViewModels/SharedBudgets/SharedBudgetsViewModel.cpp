/*
 * Turns the service's answers into the state the screens read. Results pass through private
 * setters, so the list, its row model and the flags derived from them change with their signals,
 * and a budget made by create() is put in the list without a reload. A coroutine takes its
 * cancellation token into a local before it first suspends, so a failure that arrives after the
 * scope was cancelled is dropped without reading a member. The static functions serve the form and
 * touch no state.
 */
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Platform/Decimal.h"
#include "Services/SharedBudgetServicing.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/SharedBudgets/SharedBudgetText.h"

#include <utility>

SharedBudgetsViewModel::SharedBudgetsViewModel(std::shared_ptr<SharedBudgetServicing> service,
                                               SharedBudgetWait wait,
                                               std::chrono::milliseconds pause, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_wait(std::move(wait))
    , m_pause(pause)
{
    // loadFailed() is computed from three stored values and has no setter, so a change of any one
    // has to be passed on here or bindings would keep an old answer. The signal may therefore come
    // while the value is unchanged, as when a successful load ends.
    connect(this, &SharedBudgetsViewModel::isLoadingChanged, this,
            &SharedBudgetsViewModel::loadFailedChanged);
    connect(this, &SharedBudgetsViewModel::hasLoadedChanged, this,
            &SharedBudgetsViewModel::loadFailedChanged);
    connect(this, &SharedBudgetsViewModel::errorChanged, this,
            &SharedBudgetsViewModel::loadFailedChanged);
    // The answer depends on both the number of budgets and the maximum, so either change has to
    // announce it.
    connect(this, &SharedBudgetsViewModel::budgetsChanged, this,
            &SharedBudgetsViewModel::canCreateBudgetChanged);
    connect(this, &SharedBudgetsViewModel::maxBudgetsChanged, this,
            &SharedBudgetsViewModel::canCreateBudgetChanged);
}

bool SharedBudgetsViewModel::canCreateBudget() const
{
    // A maximum of 0 sets no limit. With a maximum of 3, two budgets still allow another and three
    // do not.
    return m_maxBudgets == 0 || m_budgets.size() < m_maxBudgets;
}

QCoro::Task<> SharedBudgetsViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    // Marks this call as the newest. If load 1 is waiting when load 2 starts, load 1 finds 1
    // against 2 on resuming and returns at once, leaving isLoading for load 2 to clear.
    const int generation = ++m_generation;
    Q_EMIT generationChanged();
    // Only a load with nothing to show yet counts as loading; a later reload leaves the present
    // list standing and isLoading false.
    setLoading(!m_hasLoaded);
    try {
        auto asking = m_service->consent(token);
        const FriendGroupConsentState consent = co_await asking;
        if (generation != m_generation)
            co_return;
        setConsentState(consent);
        if (!consent.granted) {
            showWithoutConsent();
        } else {
            auto listing = m_service->list(token);
            const SharedBudgetList list = co_await listing;
            if (generation != m_generation)
                co_return;
            // The list and the maximum are in place before hasLoaded is announced, so whoever
            // reacts to that signal already reads the new values.
            setBudgets(list.budgets);
            setMaxBudgets(list.maxBudgets);
            setHasLoaded(true);
            setError(std::nullopt);
        }
    } catch (...) {
        // The token is asked first because it is a local copy: after cancellation the short
        // circuit keeps m_generation from being read in a model that may be gone.
        if (token.isCancelled() || generation != m_generation)
            co_return;
        const std::exception_ptr failure = std::current_exception();
        // A refusal for want of consent ends the load like an answer, with an empty list and no
        // error; any other failure leaves the list as it was. The closure keeps the exception, not
        // a finished sentence, so the wording is made when the text is asked for.
        if (isSharedBudgetConsentRequired(failure))
            showWithoutConsent();
        else
            setError(LocalizedText([failure] { return sharedBudgetMessage(failure); }));
    }
    // Comes after the error is set, so a failed first load turns loadFailed() true only once both
    // the error and the end of loading are known.
    setLoading(false);
}

QCoro::Task<> SharedBudgetsViewModel::setConsent(bool granted)
{
    const Async::CancellationToken token = m_work.token();
    try {
        auto recording = m_service->setConsent(granted, token);
        co_await recording;
    } catch (...) {
        if (!token.isCancelled())
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
        co_return;
    }
    // Has to come before load(), which raises isLoading only while hasLoaded is false. The consent
    // shown afterwards is the one load() asks for again, not the granted argument.
    setHasLoaded(false);
    auto reloading = load();
    co_await reloading;
}

QCoro::Task<std::optional<SharedBudgetDetail>>
SharedBudgetsViewModel::create(QString name, QString category, QString limit, QString period)
{
    // A second call during a save sends nothing and returns none without an error. The flag is
    // raised before the first suspension, so two quick calls on the main thread cannot both pass.
    if (m_isSaving)
        co_return std::nullopt;
    const Async::CancellationToken token = m_work.token();
    setSaving(true);
    setError(std::nullopt);
    // The closure captures this local copy; naming m_service inside it would capture the model
    // itself, which may be destroyed while a request or a pause is running.
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const QString trimmedName = trimmedSpacesAndTabs(name);
    std::function<QCoro::Task<SharedBudgetDetail>()> send = [=] {
        return service->create(trimmedName, category, limit, period, token);
    };
    std::optional<SharedBudgetDetail> created;
    std::exception_ptr failure;
    try {
        auto creating = sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
        created = co_await creating;
    } catch (...) {
        failure = std::current_exception();
    }
    // Covers success and failure alike, which is why the exception was only stored above: no
    // member is touched after cancellation.
    if (token.isCancelled())
        co_return std::nullopt;
    if (created) {
        SharedBudgetSummary summary {.id = created->id,
                                     .name = created->name,
                                     .category = created->category,
                                     .currency = created->currency,
                                     .limit = created->limit,
                                     .spent = created->spent,
                                     .percentUsed = created->percentUsed,
                                     .period = created->period,
                                     .periodStart = created->periodStart,
                                     .periodEnd = created->periodEnd,
                                     .daysLeft = created->daysLeft,
                                     .memberCount = int(created->activeMembers().size()),
                                     .isOwner = created->isOwner,
                                     .access = created->access};
        // Works on a copy because setBudgets() compares its argument with m_budgets. Prepending in
        // place would make the two equal, and neither the rows nor the signal would follow.
        QList<SharedBudgetSummary> budgets = m_budgets;
        budgets.prepend(std::move(summary));
        setBudgets(budgets);
    } else if (isSharedBudgetConsentRequired(failure)) {
        // Makes hasConsent() false at once, without waiting for the reload; clearing hasLoaded
        // lets that reload show as loading.
        setConsentState(std::nullopt);
        setHasLoaded(false);
        // Not awaited: the screens go back to the consent prompt while the reload runs.
        load();
    } else {
        setError(LocalizedText([failure] { return sharedBudgetMessage(failure); }));
    }
    setSaving(false);
    co_return created;
}

std::optional<QString> SharedBudgetsViewModel::validateName(const QString &name)
{
    // Trimmed first, so a name of spaces alone is refused as empty and outer spaces do not count
    // towards the limit: 40 passes, 41 does not. create() trims the same way but does not run this
    // check, so its caller has to.
    const QString trimmed = trimmedSpacesAndTabs(name);
    if (trimmed.isEmpty())
        return AppLanguage::localized("Give the budget a name.");
    if (graphemeCount(trimmed) <= nameLimit)
        return std::nullopt;
    return AppLanguage::localized("Use %1 characters or fewer.").arg(nameLimit);
}

std::optional<TypedAmount> SharedBudgetsViewModel::typedLimit(const QString &text,
                                                              const QLocale &locale)
{
    const std::optional<Decimal> typed = TypedAmount::readInLocale(
            trimmedSpacesAndTabs(text), locale, TypedAmount::LocaleForm::orPoint);
    // Text that cannot be read stops at the first step; a readable 0 is refused only here.
    return typed ? TypedAmount::fromNumber(*typed, TypedAmount::Zero::refused) : std::nullopt;
}

std::optional<QString> SharedBudgetsViewModel::normalizedLimit(const QString &text,
                                                               const QLocale &locale)
{
    const std::optional<TypedAmount> limit = typedLimit(text, locale);
    return limit ? std::optional(limit->value().normalized().toString()) : std::nullopt;
}

QString SharedBudgetsViewModel::editableLimit(const QString &limit, const QLocale &locale)
{
    return editableDecimalText(limit, locale);
}

void SharedBudgetsViewModel::setErrorText(const QString &text)
{
    // Empty text is stored as no error, not as an empty message, because loadFailed() asks whether
    // an error is shown.
    setError(text.isEmpty() ? std::nullopt : std::optional(LocalizedText::fixed(text)));
}

void SharedBudgetsViewModel::showWithoutConsent()
{
    setBudgets({});
    setHasLoaded(true);
    setError(std::nullopt);
}

void SharedBudgetsViewModel::setConsentState(const std::optional<FriendGroupConsentState> &consent)
{
    m_consent = consent;
    Q_EMIT consentChanged();
}

void SharedBudgetsViewModel::setBudgets(const QList<SharedBudgetSummary> &budgets)
{
    // A reload that brings the same list ends here, so the rows are not replaced and the views are
    // not disturbed.
    if (m_budgets == budgets)
        return;
    m_budgets = budgets;
    // Replaced before the signal, so a listener finds the rows and the list in agreement.
    m_rows.replace(SharedBudgetRow::from(m_budgets));
    Q_EMIT budgetsChanged();
}

void SharedBudgetsViewModel::setMaxBudgets(int maxBudgets)
{
    if (m_maxBudgets == maxBudgets)
        return;
    m_maxBudgets = maxBudgets;
    Q_EMIT maxBudgetsChanged();
}

void SharedBudgetsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void SharedBudgetsViewModel::setHasLoaded(bool hasLoaded)
{
    if (m_hasLoaded == hasLoaded)
        return;
    m_hasLoaded = hasLoaded;
    Q_EMIT hasLoadedChanged();
}

void SharedBudgetsViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void SharedBudgetsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

QList<SharedBudgetSummary> budgetsForCategory(const QList<SharedBudgetSummary> &budgets,
                                              const std::optional<QString> &category)
{
    QList<SharedBudgetSummary> fitting;
    // Without this, an empty category would match budgets whose own category is empty.
    if (!category || category->isEmpty())
        return fitting;
    for (const SharedBudgetSummary &budget : budgets) {
        if (budget.category.compare(*category, Qt::CaseInsensitive) == 0)
            fitting.append(budget);
    }
    return fitting;
}
