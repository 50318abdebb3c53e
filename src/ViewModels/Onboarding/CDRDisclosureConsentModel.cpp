/*
 * Fetches the disclosure from the service, republishes its texts and points as properties, and
 * sends back the user's yes or no. Loading and answering are separate paths: a load runs under a
 * token that the next load cancels, while both answers go through record() under a token that is
 * never cancelled. The tick and the sending flag together decide whether e-mail can be turned on,
 * so the setter of each reports that derived value too.
 */
#include "ViewModels/Onboarding/CDRDisclosureConsentModel.h"

#include "Platform/Logging.h"
#include "Services/CDRDisclosureServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <exception>

std::array<ListRole<DisclosurePoint>, 1> DisclosurePoint::roles()
{
    return {listRole<&DisclosurePoint::text>("text")};
}

CDRDisclosureConsentModel::CDRDisclosureConsentModel(
        std::shared_ptr<CDRDisclosureServicing> service)
    : m_service(std::move(service))
    , m_loadState([this] { auto loading = load(); })
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &CDRDisclosureConsentModel::ownTextsChanged);
    // The service words the disclosure in the language the request asks for.
    connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, this, [this] {
        if (m_state)
            auto loading = load();
    });
}

std::shared_ptr<CDRDisclosureConsentModel>
CDRDisclosureConsentModel::create(std::shared_ptr<CDRDisclosureServicing> service)
{
    // The constructor is private, so make_shared cannot reach it. The model must live in a shared
    // pointer because record() calls shared_from_this().
    return std::shared_ptr<CDRDisclosureConsentModel>(
            new CDRDisclosureConsentModel(std::move(service)));
}

QString CDRDisclosureConsentModel::title() const
{
    return m_state ? m_state->disclosure.title : QString();
}

QString CDRDisclosureConsentModel::body() const
{
    return m_state ? m_state->disclosure.body : QString();
}

QString CDRDisclosureConsentModel::checkbox() const
{
    return m_state ? m_state->disclosure.checkbox : QString();
}

QString CDRDisclosureConsentModel::declineTitle() const
{
    return m_state ? m_state->disclosure.decline : QString();
}

void CDRDisclosureConsentModel::setAccepted(bool accepted)
{
    if (m_accepted == accepted)
        return;
    // Taken before the change to tell whether the derived value moves. Ticking while idle takes it
    // from false to true and emits both signals; ticking while a choice is being sent leaves it
    // false and emits acceptedChanged alone.
    const bool couldTurnOn = canTurnOnEmail();
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
    if (canTurnOnEmail() != couldTurnOn)
        Q_EMIT canTurnOnEmailChanged();
}

QString CDRDisclosureConsentModel::turnOnEmailTitle() const
{
    return AppLanguage::localized("Turn on email");
}

QString CDRDisclosureConsentModel::footnoteText() const
{
    return AppLanguage::localized("You can change this any time in Settings.");
}

QCoro::Task<> CDRDisclosureConsentModel::load()
{
    // A newer load asks again (in a new language, say): the older answer is not waited for.
    m_scope.renew();
    // Taken after the renewal, so it stands for this load alone; the catch below uses it to tell a
    // replaced load from a failed one.
    const auto alive = m_scope.token();
    m_loadState.setAsking();
    try {
        auto loading = m_service->fetchState(alive);
        // Assigned only when an answer arrives: a failed reload throws here and leaves the earlier
        // disclosure in place.
        m_state = co_await loading;
    } catch (const std::exception &) {
        // A newer load, or the sheet going away, took the request with it; nothing is left to
        // update.
        if (alive.isCancelled())
            co_return;
        // The summary the disclosure is about stays in the app whatever the answer.
        m_loadState.setFailed(LocalizedText([]() -> QString {
            return AppLanguage::localized("We couldn't load this just now.") + u' '
                    + AppLanguage::localized("Your summary is always in the app under Insights.");
        }));
        co_return;
    }
    QList<DisclosurePoint> points;
    // The id is the list's size before the append, so two identical sentences still get the keys 0
    // and 1.
    for (const QString &point : std::as_const(m_state->disclosure.points))
        points.append({int(points.size()), point});
    m_points.replace(std::move(points));
    // Sent once the state and the points are both new, so a reader of either sees the same
    // disclosure.
    Q_EMIT contentChanged();
    m_loadState.setAnswered(false);
}

QCoro::Task<> CDRDisclosureConsentModel::turnOnEmail()
{
    if (!canTurnOnEmail())
        co_return;
    auto recording = record(true);
    co_await recording;
}

QCoro::Task<> CDRDisclosureConsentModel::decline()
{
    if (m_isWorking)
        co_return;
    auto recording = record(false);
    co_await recording;
}

QCoro::Task<> CDRDisclosureConsentModel::record(bool granted)
{
    // Lives in the coroutine's frame, so the members used after the await still exist if the sheet
    // has let go of the model.
    const auto self = shared_from_this();
    setAnswerError(std::nullopt);
    // Set before the first suspension, so a second press is turned away by the checks in
    // turnOnEmail() and decline().
    setWorking(true);
    bool recorded = true;
    try {
        auto recording = m_service->setGranted(granted, Async::CancellationToken::never());
        co_await recording;
    } catch (const std::exception &error) {
        // The kind and status only: nothing the service or the user wrote.
        qCWarning(lcNetwork) << "The e-mail disclosure choice was not recorded:" << error.what();
        recorded = false;
    }
    // Cleared before the outcome is announced, so the buttons are usable again when the error
    // sentence appears.
    setWorking(false);
    if (recorded)
        Q_EMIT closeRequested();
    else
        setAnswerError(LocalizedText([] {
            return AppLanguage::localized("Could not save your choice. Please try again.");
        }));
}

void CDRDisclosureConsentModel::setAnswerError(const std::optional<LocalizedText> &error)
{
    m_answerError.set(error);
}

void CDRDisclosureConsentModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    const bool couldTurnOn = canTurnOnEmail();
    m_isWorking = working;
    Q_EMIT workingChanged();
    if (canTurnOnEmail() != couldTurnOn)
        Q_EMIT canTurnOnEmailChanged();
}
