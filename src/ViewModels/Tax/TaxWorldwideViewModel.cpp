/*
 * Asks a tax service for the worldwide estimate and keeps the outcome, an estimate or an error
 * text, for a view to read. load() checks the typed tax through homeTaxPaid(), copies both inputs,
 * awaits the service and applies the result through the private setters. After the wait, the
 * cancellation token and the count in m_loads decide whether that result still matters.
 */
#include "ViewModels/Tax/TaxWorldwideViewModel.h"

#include "Networking/APIError.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "ViewModels/Window/RetryHint.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The C library's reading in the "C" locale, which Qt's setlocale() at start-up would otherwise
// change; none unless the whole text is read.
std::optional<double> readWholeNumber(QStringView text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // Empty text needs its own test below: strtod would read nothing, return 0 and still stop at
    // the end of the text, so it would pass as an amount of 0.
    const QByteArray bytes = text.toUtf8();
    // strtod skips leading white space, which the amount may not begin with; a NUL would end the
    // reading before the text does.
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front()))
        || bytes.contains('\0'))
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale);
    // Reading must stop exactly where the text does: "12.5" gives 12.5, while "1,5" stops at the
    // comma and gives none.
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

// The type of a stored exception can only be examined by throwing it again. The pointer must not
// be null, as rethrowing a null one is undefined; load() calls this only when no answer arrived.
bool isNoIncomeToAddUp(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        return error.kind() == APIError::Kind::serverError && error.statusCode() == 409;
    } catch (...) {
        return false;
    }
}

} // namespace

TaxWorldwideViewModel::TaxWorldwideViewModel(std::shared_ptr<TaxEstimating> service,
                                             QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

TaxWorldwideViewModel::~TaxWorldwideViewModel() = default;

void TaxWorldwideViewModel::setExcludesForeignEarned(bool excludes)
{
    if (m_excludesForeignEarned == excludes)
        return;
    m_excludesForeignEarned = excludes;
    Q_EMIT excludesForeignEarnedChanged();
}

void TaxWorldwideViewModel::setHomeTaxText(const QString &text)
{
    if (m_homeTaxText == text)
        return;
    m_homeTaxText = text;
    Q_EMIT homeTaxTextChanged();
}

std::optional<QString> TaxWorldwideViewModel::homeTaxPaid() const
{
    const QStringView trimmed = BlankText::trimmed(m_homeTaxText);
    const auto value = readWholeNumber(trimmed);
    // An infinity or an overflow is no amount of tax, and the service cannot take it.
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    // The text is returned, not the parsed double, so "1200.10" keeps its digits as typed.
    return trimmed.toString();
}

QCoro::Task<> TaxWorldwideViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    const quint64 thisLoad = ++m_loads;
    setLoading(true);
    setError(std::nullopt);
    const auto homeTax = homeTaxPaid();
    const bool exclusion = m_excludesForeignEarned;

    std::optional<TaxWorldwideEstimate> answer;
    std::exception_ptr failure;
    try {
        auto asking = m_service->fetchWorldwideEstimate(homeTax, exclusion, token);
        answer = co_await asking;
    } catch (...) {
        // Kept for later, so that the check for an outdated load comes first for failures as well
        // as answers.
        failure = std::current_exception();
    }
    // If load 2 starts while load 1 waits, load 1 finds 1 != 2 and leaves without touching
    // isLoading, which load 2 will end.
    if (token.isCancelled() || thisLoad != m_loads)
        co_return;
    if (answer) {
        setEstimate(answer);
    } else if (isNoIncomeToAddUp(failure)) {
        // With no income the old estimate no longer holds, so it goes. Other failures keep the
        // last estimate beside the error.
        setEstimate(std::nullopt);
        setError(LocalizedText([] {
            return AppLanguage::localized("Add your pays first, so there is income to add up.");
        }));
    } else {
        setError(LocalizedText([] {
            return AppLanguage::localized("Couldn't work out the estimate. %1").arg(retryHint());
        }));
    }
    // Last, so that loading does not end before the estimate or error is in place.
    setLoading(false);
}

void TaxWorldwideViewModel::setEstimate(const std::optional<TaxWorldwideEstimate> &estimate)
{
    if (m_estimate == estimate)
        return;
    m_estimate = estimate;
    Q_EMIT estimateChanged();
}

void TaxWorldwideViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TaxWorldwideViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
