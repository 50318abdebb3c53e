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
    try {
        auto loading = m_service->fetchState(m_scope.token());
        const CDRDisclosureState state = co_await loading;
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
    setOn(on);
    try {
        auto recording = m_service->setGranted(on);
        co_await recording;
    } catch (const std::exception &) {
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
