#include "ViewModels/Settings/EmailSummaryPreference.h"

#include "Models/CDRDisclosureState.h"
#include "Services/CDRDisclosureServicing.h"

#include <exception>

EmailSummaryPreference::EmailSummaryPreference(std::shared_ptr<CDRDisclosureServicing> service)
    : m_service(std::move(service))
{ }

std::shared_ptr<EmailSummaryPreference>
EmailSummaryPreference::create(std::shared_ptr<CDRDisclosureServicing> service)
{
    return std::shared_ptr<EmailSummaryPreference>(new EmailSummaryPreference(std::move(service)));
}

QCoro::Task<> EmailSummaryPreference::load()
{
    const quint64 savesBefore = m_saveCount;
    try {
        auto loading = m_service->fetchState(m_scope.token());
        const CDRDisclosureState state = co_await loading;
        // A save started meanwhile holds the user's newer choice, which this answer predates.
        if (m_saveCount == savesBefore)
            setOn(state.granted);
    } catch (const std::exception &) {
        // The switch stays disabled; the next visit to the screen loads again.
        co_return;
    }
    if (!m_isLoaded) {
        m_isLoaded = true;
        Q_EMIT isLoadedChanged();
    }
}

QCoro::Task<> EmailSummaryPreference::change(bool on)
{
    const auto self = shared_from_this();
    const quint64 save = ++m_saveCount;
    setOn(on);
    try {
        auto recording = m_service->setGranted(on, Async::CancellationToken::never());
        co_await recording;
    } catch (const std::exception &) {
        // Only the newest save speaks for the switch: undoing an older one would show a choice
        // the user has since replaced.
        if (save == m_saveCount)
            setOn(!on);
    }
}

void EmailSummaryPreference::setOn(bool on)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    Q_EMIT isOnChanged();
}
