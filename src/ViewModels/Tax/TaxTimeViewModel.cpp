/*
 * Runs the tax-time requests as coroutines and publishes their results through setters that signal
 * changes. A load runs in passes that ask in a fixed order, each answer stored before the next
 * request, and ends early when the tools do not apply. Saving an occupation and recalculating have
 * their own paths to the estimate. The loading and recalculating flags act as the lock between
 * operations, and the chosen jurisdiction lives in a shared selection outside the model. After an
 * await, a cancelled token means leaving without touching a member.
 */
#include "ViewModels/Tax/TaxTimeViewModel.h"

#include "Models/TaxStatus.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/Outcome.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

TaxTimeViewModel::TaxTimeViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{
    // The shared selection outlives the model, and adoptJurisdiction keeps any choice it finds
    // there, so it has to be empty before the first load.
    TaxCountrySelection::shared()->setChosen(std::nullopt);
}

TaxTimeViewModel::~TaxTimeViewModel() = default;

void TaxTimeViewModel::setChangingOccupation(bool changing)
{
    // Comes before the equality check, so asking for the picker while it is already open still
    // clears the error. Closing it leaves the error alone.
    if (changing)
        setError(std::nullopt);
    if (m_isChangingOccupation == changing)
        return;
    m_isChangingOccupation = changing;
    Q_EMIT isChangingOccupationChanged();
}

QCoro::Task<> TaxTimeViewModel::load()
{
    auto loading = m_reads.readThrough(
            [this](Async::CancellationToken token) { return loadPass(std::move(token)); });
    co_await loading;
}

QCoro::Task<> TaxTimeViewModel::loadPass(Async::CancellationToken token)
{
    setLoading(true);
    setError(std::nullopt);
    setOccupationAnswer(afterAsking(m_occupationAnswer));
    bool failed = false;
    try {
        auto askingStatus = m_service->fetchStatus(token);
        const TaxStatus status = co_await askingStatus;
        // Checked after each answer: a cancelled pass must not store what it got. It also leaves
        // loading on, since the flag belongs to whatever replaces the pass.
        if (token.isCancelled())
            co_return;
        if (!status.available) {
            setUnavailable(true);
            setLoading(false);
            co_return;
        }
        // Stored before adopting, because adoptJurisdiction may fall back to the first entry of
        // this list.
        setJurisdictions(status.jurisdictions);
        adoptJurisdiction(status);

        auto askingProfile = m_service->fetchTaxProfile(token);
        const TaxProfileResponse profile = co_await askingProfile;
        if (token.isCancelled())
            co_return;
        setOccupation(profile.occupation);

        auto askingOccupations = m_service->fetchOccupations(token);
        const TaxOccupationsResponse occupations = co_await askingOccupations;
        if (token.isCancelled())
            co_return;
        setOccupations(occupations.occupations);
        // Set before the estimate is asked for, as the picker depends only on the recorded
        // occupation and the list.
        setOccupationAnswer(AnswerState::received);

        if (m_occupation) {
            auto askingEstimate = m_service->fetchRefundEstimate(token);
            TaxRefundEstimate estimate = co_await askingEstimate;
            if (token.isCancelled())
                co_return;
            setEstimate(std::move(estimate));
        }
    } catch (...) {
        // A failure in a cancelled pass is not the user's concern, so no error is shown for it.
        if (token.isCancelled())
            co_return;
        failed = true;
    }
    if (failed) {
        setError(LocalizedText([] {
            return AppLanguage::localized("Couldn't load your tax estimate. %1").arg(retryHint());
        }));
        setOccupationAnswer(afterAttempt(m_occupationAnswer, false));
    }
    setLoading(false);
}

// Settles which jurisdiction is shown after a status answer. With market "AU" and selected "NZ",
// "NZ" becomes the choice; with "AU" for both, nothing is chosen and the first listed one is
// shown. An adopted choice then stays through later loads, even if the service's pick changes.
void TaxTimeViewModel::adoptJurisdiction(const TaxStatus &status)
{
    TaxCountrySelection &selection = *TaxCountrySelection::shared();
    // The service's own pick counts only where it differs from the market, the default the
    // requests get without a jurisdiction; one the user switched to always stays.
    if (!selection.chosen() && status.selected && status.selected != status.market)
        selection.setChosen(status.selected);
    // The fallback to the first entry is only for display: the shared selection stays empty.
    if (const auto chosen = selection.chosen())
        setSelectedCountry(chosen);
    else if (!m_jurisdictions.isEmpty())
        setSelectedCountry(m_jurisdictions.first().code);
    else
        setSelectedCountry(std::nullopt);
}

QCoro::Task<> TaxTimeViewModel::refresh()
{
    const Async::CancellationToken token = m_work.token();
    auto loading = load();
    co_await loading;
    // The token is a local copy and is tested first, so the flag is not read from a model already
    // destroyed during the load.
    if (token.isCancelled() || !m_needsRecalculation)
        co_return;
    auto recalculating = recalculate();
    co_await recalculating;
}

QCoro::Task<> TaxTimeViewModel::selectCountry(QString code)
{
    if (m_selectedCountry == code || m_isLoading || m_isRecalculating)
        co_return;
    // Written before the load starts, so that adoptJurisdiction finds this code and keeps it over
    // the service's own pick.
    TaxCountrySelection::shared()->setChosen(code);
    setSelectedCountry(code);
    // Occupation, list and estimate belong to the jurisdiction being left. Clearing them first
    // keeps them from showing under the new one, also when the load fails.
    setOccupation(std::nullopt);
    setOccupations({});
    setEstimate(std::nullopt);
    setChangingOccupation(false);
    setError(std::nullopt);
    auto loading = load();
    co_await loading;
}

QCoro::Task<> TaxTimeViewModel::chooseOccupation(QString key)
{
    if (m_isLoading || m_isRecalculating)
        co_return;
    const Async::CancellationToken token = m_work.token();
    auto saving = saveOccupation(std::move(key));
    co_await saving;
    if (token.isCancelled() || !m_needsRecalculation)
        co_return;
    auto recalculating = recalculate();
    co_await recalculating;
}

// Relies on chooseOccupation having checked that nothing else runs, as it takes the loading flag
// without looking.
QCoro::Task<> TaxTimeViewModel::saveOccupation(QString key)
{
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    setError(std::nullopt);
    auto sending = Async::outcomeOf(m_service->setOccupation(key, token));
    const auto saved = co_await sending;
    if (token.isCancelled())
        co_return;
    // A failed save leaves the occupation, the open picker and the old estimate as they were.
    if (!saved) {
        setError(LocalizedText(
                [] { return AppLanguage::localized("Couldn't save your occupation."); }));
        setLoading(false);
        co_return;
    }
    // The key asked for, whatever the answer names: it is what the user picked on screen.
    setOccupation(key);
    setChangingOccupation(false);
    // The old figure was worked out for the previous occupation, so it goes before the new
    // request; if that fails, no estimate shows and the saved occupation stays.
    setEstimate(std::nullopt);
    auto asking = Async::outcomeOf(m_service->fetchRefundEstimate(token));
    const auto estimate = co_await asking;
    if (token.isCancelled())
        co_return;
    if (estimate)
        setEstimate(*estimate);
    else
        setError(LocalizedText([] {
            return AppLanguage::localized(
                    "Saved your occupation, but couldn't work out the estimate. Try Recalculate.");
        }));
    setLoading(false);
}

QCoro::Task<> TaxTimeViewModel::recalculate()
{
    if (m_isLoading || m_isRecalculating) {
        setNeedsRecalculation(true);
        co_return;
    }
    setRecalculating(true);
    do {
        // Cleared before the request, so a call arriving during the await sets it again and the
        // loop goes round once more. Three calls during the first request make two requests in
        // all, not four.
        setNeedsRecalculation(false);
        setError(std::nullopt);
        std::optional<TaxRefundEstimate> estimate;
        auto asking = m_reads.readThrough([&](Async::CancellationToken token) -> QCoro::Task<> {
            estimate = (co_await Async::outcomeOf(m_service->fetchRefundEstimate(token)))
                               .valueOrNone();
        });
        // On false the coroutine ends without touching the model again.
        if (!co_await asking)
            co_return;
        // A failure keeps the earlier estimate, and the message depends on whether there is one to
        // keep.
        if (estimate)
            setEstimate(*estimate);
        else if (m_estimate)
            setError(LocalizedText([] {
                return AppLanguage::localized(
                        "Couldn't recalculate. The estimate below is from before.");
            }));
        else
            setError(LocalizedText([] {
                return AppLanguage::localized("Couldn't work out the estimate. %1")
                        .arg(retryHint());
            }));
    } while (m_needsRecalculation);
    // Held across all rounds of the loop, so no switch or occupation choice can slip in between
    // two requests.
    setRecalculating(false);
}

void TaxTimeViewModel::setOccupations(const QList<TaxOccupation> &occupations)
{
    if (m_occupations == occupations)
        return;
    m_occupations = occupations;
    Q_EMIT occupationsChanged();
}

void TaxTimeViewModel::setOccupation(const std::optional<QString> &occupation)
{
    if (m_occupation == occupation)
        return;
    m_occupation = occupation;
    Q_EMIT occupationChanged();
}

// Going from none to none is silent; any other call signals, even with the same figures.
void TaxTimeViewModel::setEstimate(const std::optional<TaxRefundEstimate> &estimate)
{
    // Estimates have no equality of their own; every answer is shown as it came.
    if (!m_estimate && !estimate)
        return;
    m_estimate = estimate;
    Q_EMIT estimateChanged();
}

void TaxTimeViewModel::setOccupationAnswer(AnswerState answer)
{
    if (m_occupationAnswer == answer)
        return;
    m_occupationAnswer = answer;
    Q_EMIT occupationAnswerChanged();
}

void TaxTimeViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TaxTimeViewModel::setRecalculating(bool recalculating)
{
    if (m_isRecalculating == recalculating)
        return;
    m_isRecalculating = recalculating;
    Q_EMIT isRecalculatingChanged();
}

void TaxTimeViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void TaxTimeViewModel::setJurisdictions(const QList<TaxJurisdictionOption> &jurisdictions)
{
    if (m_jurisdictions == jurisdictions)
        return;
    m_jurisdictions = jurisdictions;
    Q_EMIT jurisdictionsChanged();
}

// An absent code and an empty one compare as different here, though selectedCountryText gives the
// same text for both.
void TaxTimeViewModel::setSelectedCountry(const std::optional<QString> &code)
{
    if (m_selectedCountry == code)
        return;
    m_selectedCountry = code;
    Q_EMIT selectedCountryChanged();
}

void TaxTimeViewModel::setUnavailable(bool unavailable)
{
    if (m_unavailable == unavailable)
        return;
    m_unavailable = unavailable;
    Q_EMIT unavailableChanged();
}

// Repeated requests while it is already set change nothing and send no signal, which is how they
// merge into one.
void TaxTimeViewModel::setNeedsRecalculation(bool needed)
{
    if (m_needsRecalculation == needed)
        return;
    m_needsRecalculation = needed;
    Q_EMIT needsRecalculationChanged();
}
