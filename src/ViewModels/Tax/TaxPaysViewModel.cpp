/*
 * Loads and changes one year's ledger and decides which answers may replace the one on show.
 * Coroutines copy the counters they depend on before waiting and compare them afterwards, and they
 * check the cancellation token before touching a member again. Entering and editing a pay both run
 * through write(); remove() has its own path because it changes the screen before the service
 * answers. Both are kept apart by m_isSaving, and both may call load() to fetch the service's own
 * picture.
 */
#include "ViewModels/Tax/TaxPaysViewModel.h"

#include "Models/TaxPayErrorMessage.h"
#include "Networking/APIError.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/Outcome.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Tax/ParsedAmount.h"
#include "ViewModels/Window/RetryHint.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Rethrowing is the way to look inside an exception_ptr. The pointer must not be null; any other
// exception type counts as no match.
bool isAPIError(const std::exception_ptr &failure, APIError::Kind kind)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        return error.kind() == kind;
    } catch (...) {
        return false;
    }
}

bool isInvalidYearRefusal(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        // The kind alone would match other server errors too, so the message decides.
        return error.kind() == APIError::Kind::serverError
                && error.message() == u"invalid_financial_year"_s;
    } catch (...) {
        return false;
    }
}

// Uses the computer's time zone, so the day sent is the user's own and not the UTC one.
QString payDay(const QDateTime &date)
{
    return formatQueryDay(date, QTimeZone::systemTimeZone());
}

} // namespace

TaxPaysViewModel::TaxPaysViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

TaxPaysViewModel::~TaxPaysViewModel() = default;

QCoro::Task<> TaxPaysViewModel::load()
{
    // A copy in the coroutine's frame, still readable once the model is gone. That is why it is
    // tested first after each wait.
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    setError(std::nullopt);
    // The counters and the year are copied together before waiting: they describe the question
    // this load asks.
    const int selection = m_selectionVersion;
    const int written = m_writeVersion;
    const std::optional<QString> fyStart = m_selectedFyStart;
    // A load begun at write version 4 is dropped if a write has put its ledger in place meanwhile,
    // since the version is then 5.
    const auto isCurrent = [this, selection, written] {
        return selection == m_selectionVersion && written == m_writeVersion;
    };

    std::exception_ptr failure;
    try {
        auto asking = m_service->fetchPayLedger(fyStart, token);
        const TaxPayLedger answer = co_await asking;
        if (token.isCancelled())
            co_return;
        if (isCurrent()) {
            // Loads do not raise the write version, so of two overlapping loads for the same
            // selection the later answer stays.
            setLedger(answer);
            setUnavailable(false);
        }
    } catch (...) {
        if (token.isCancelled())
            co_return;
        // Kept for later because co_await is not allowed inside a catch handler.
        failure = std::current_exception();
    }
    // A failed load that is out of date says nothing: its question no longer matters.
    if (failure && isCurrent()) {
        auto handling = handleLoadFailure(failure);
        co_await handling;
        if (token.isCancelled())
            co_return;
    }
    setLoading(false);
}

QCoro::Task<> TaxPaysViewModel::handleLoadFailure(std::exception_ptr failure)
{
    // With a ledger on show, the same answer falls through to the ordinary error and the pays
    // stay.
    if (isAPIError(failure, APIError::Kind::notFound) && !m_ledger) {
        setUnavailable(true);
        co_return;
    }
    // Clearing the year first makes the new load ask for the service's choice, and the test for a
    // selected year stops the refusal from being retried without one.
    if (isInvalidYearRefusal(failure) && m_selectedFyStart) {
        setSelectedFyStart(std::nullopt);
        auto reloading = load();
        co_await reloading;
        co_return;
    }
    // Back to the year on show, so the year menu never names one whose pays are not shown.
    setSelectedFyStart(m_ledger ? std::optional(m_ledger->fyStart) : std::nullopt);
    setError(LocalizedText(
            [] { return AppLanguage::localized("Couldn't load your pays. %1").arg(retryHint()); }));
}

QCoro::Task<> TaxPaysViewModel::select(QString fyStart)
{
    if (m_ledger && m_ledger->fyStart == fyStart)
        co_return;
    // Raised before load() copies it; the other way round, the load would drop its own answer.
    raiseSelectionVersion();
    setSelectedFyStart(fyStart);
    auto loading = load();
    co_await loading;
}

void TaxPaysViewModel::adoptStoredSelection(const std::optional<QString> &fyStart)
{
    // The screen calls this each time it appears, so a year already chosen or shown must win over
    // the remembered one.
    if (!m_ledger && !m_selectedFyStart)
        setSelectedFyStart(fyStart);
}

std::optional<QString> TaxPaysViewModel::fyStartToRemember() const
{
    if (!m_ledger)
        return std::nullopt;
    // The first year in the list is taken as the one given unasked. With an empty list the
    // ledger's own year is remembered.
    if (!m_ledger->years.isEmpty() && m_ledger->years.first().fyStart == m_ledger->fyStart)
        return std::nullopt;
    return m_ledger->fyStart;
}

std::optional<QString> TaxPaysViewModel::latestPayDay() const
{
    if (!m_ledger)
        return std::nullopt;
    // std::ranges::max must not be given an empty range, so this case leaves first.
    if (m_ledger->years.isEmpty())
        return m_ledger->fyEnd;
    return std::ranges::max(m_ledger->years, {}, &TaxPayYear::fyEnd).fyEnd;
}

QCoro::Task<std::optional<LocalizedText>>
TaxPaysViewModel::write(NotFoundText notFoundText, bool adoptsYear, Operation operation)
{
    // Returns before the operation is called, so nothing is sent and the current error stays.
    if (m_isSaving)
        co_return LocalizedText(&stillSavingPayText);
    const Async::CancellationToken token = m_work.token();
    setSaving(true);
    setError(std::nullopt);
    const int selection = m_selectionVersion;

    std::exception_ptr failure;
    try {
        auto writing = operation();
        const TaxPayLedger answer = co_await writing;
        if (token.isCancelled())
            co_return std::nullopt;
        const bool sameYear = !m_selectedFyStart || m_selectedFyStart == answer.fyStart;
        // Even with adoptsYear, a year the user picked during the write wins. No write version is
        // compared, because m_isSaving lets no other write in.
        if (selection == m_selectionVersion && (adoptsYear || sameYear)) {
            putWrittenLedger(answer);
            // Later loads then ask for the year now on show.
            if (adoptsYear)
                setSelectedFyStart(answer.fyStart);
        }
        setSaving(false);
        // A dropped answer is still a success, as the service has stored the change.
        co_return std::nullopt;
    } catch (...) {
        if (token.isCancelled())
            co_return std::nullopt;
        failure = std::current_exception();
    }

    // The function pointer tells a pay on show from a new one, for which "not found" cannot mean
    // that the pay has gone.
    const bool payGone = isAPIError(failure, APIError::Kind::notFound)
            && notFoundText == &payNoLongerThereText;
    // No answer, or a success whose ledger did not read: the pay may have been stored all the
    // same, so the ledger is asked for again.
    const bool mayHaveLanded = isAPIError(failure, APIError::Kind::noResponse);
    // The reload runs while m_isSaving is still set, so no other write starts from the outdated
    // ledger.
    if (payGone || mayHaveLanded) {
        auto reloading = load();
        co_await reloading;
        if (token.isCancelled())
            co_return std::nullopt;
    }
    setSaving(false);
    if (payGone)
        co_return LocalizedText(notFoundText);
    // Keeps the exception, not finished text, so the message can be made again in another
    // language.
    co_return LocalizedText(
            [failure, notFoundText] { return taxPayErrorMessage(failure, notFoundText()); });
}

TaxPaysViewModel::Operation TaxPaysViewModel::enterPayOperation(TaxPayEntry entry,
                                                                QString amount) const
{
    // Captures copies and never the model itself, so the operation can outlive this call.
    return [service = m_service, token = m_work.token(), entry = std::move(entry),
            amount = std::move(amount)] {
        return service->enterPay(payDay(entry.date), amount, entry.employer.trimmed(), token);
    };
}

QCoro::Task<std::optional<LocalizedText>> TaxPaysViewModel::update(TaxPay pay, TaxPayEntry entry)
{
    const ParsedAmount parsed = parseAmountText(entry.amountText, entry.locale);
    if (parsed.outcome != ParsedAmount::Outcome::amount)
        co_return entry.amountError();
    TaxPayChange change;
    change.payDate = payDay(entry.date);
    change.grossAmount = parsed.text;
    change.employer = entry.employer.trimmed();
    // The new day may fall in another year, and the screen follows the pay there.
    auto updating = updatePay(std::move(pay), std::move(change), &payNoLongerThereText, true);
    co_return co_await updating;
}

QCoro::Task<std::optional<LocalizedText>> TaxPaysViewModel::updatePay(TaxPay pay,
                                                                      TaxPayChange change,
                                                                      NotFoundText notFoundText,
                                                                      bool adoptsYear)
{
    auto writing = write(notFoundText, adoptsYear,
                         [service = m_service, token = m_work.token(), id = pay.id, change] {
                             return service->updatePay(id, change, token);
                         });
    co_return co_await writing;
}

QCoro::Task<bool> TaxPaysViewModel::remove(TaxPay pay)
{
    if (!m_ledger)
        co_return false;
    if (m_isSaving) {
        // The result is only a bool, so the reason has to go through error.
        setError(LocalizedText(&stillSavingPayText));
        co_return false;
    }
    const Async::CancellationToken token = m_work.token();
    setSaving(true);
    setError(std::nullopt);
    const int selection = m_selectionVersion;
    const TaxPayLedger snapshot = *m_ledger;
    // Also raises the write version, so a load already under way cannot bring the pay back.
    putWrittenLedger(snapshot.removingPay(pay.id));
    // Read after the placement above. If that made the count 8 and a load then makes it 9, the
    // snapshot is no longer restored.
    const int placed = m_placedLedgers;

    auto removing = Async::outcomeOf(m_service->deletePay(pay.id, token));
    const auto removed = co_await removing;
    if (token.isCancelled())
        co_return false;
    if (removed) {
        // Replaces the locally trimmed ledger with the service's own. The removal counts as done
        // even if this load fails.
        auto reloading = load();
        co_await reloading;
        if (token.isCancelled())
            co_return false;
        setSaving(false);
        co_return true;
    }
    if (selection == m_selectionVersion && placed == m_placedLedgers)
        putWrittenLedger(snapshot);
    setError(LocalizedText(
            [] { return AppLanguage::localized("Couldn't remove that pay. Please try again."); }));
    setSaving(false);
    co_return false;
}

void TaxPaysViewModel::putWrittenLedger(const TaxPayLedger &ledger)
{
    // Raised first, because slots on ledgerChanged run inside setLedger() and should see the new
    // version.
    raiseWriteVersion();
    setLedger(ledger);
}

void TaxPaysViewModel::setLedger(const std::optional<TaxPayLedger> &ledger)
{
    // Counted before the comparison: an equal ledger also confirms what is on show, and a failed
    // removal must not overwrite it.
    ++m_placedLedgers;
    if (m_ledger == ledger)
        return;
    m_ledger = ledger;
    Q_EMIT ledgerChanged();
}

// Like the setters below, signals only a real change, so bindings are not evaluated for nothing.
void TaxPaysViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TaxPaysViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void TaxPaysViewModel::setUnavailable(bool unavailable)
{
    if (m_unavailable == unavailable)
        return;
    m_unavailable = unavailable;
    Q_EMIT unavailableChanged();
}

void TaxPaysViewModel::setSelectedFyStart(const std::optional<QString> &fyStart)
{
    if (m_selectedFyStart == fyStart)
        return;
    m_selectedFyStart = fyStart;
    Q_EMIT selectedFyStartChanged();
}

void TaxPaysViewModel::raiseSelectionVersion()
{
    ++m_selectionVersion;
    Q_EMIT selectionVersionChanged();
}

void TaxPaysViewModel::raiseWriteVersion()
{
    ++m_writeVersion;
    Q_EMIT writeVersionChanged();
}
