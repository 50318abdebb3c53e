#include "ViewModels/Settings/NotificationPrefsScreen.h"

#include "Services/CDRDisclosureService.h"
#include "ViewModels/CppOwnership.h"

NotificationPrefsScreen::NotificationPrefsScreen(QObject *parent)
    : NotificationPrefsScreen(
            NotificationPrefsViewModel::create(),
            EmailSummaryPreference::create(std::make_shared<CDRDisclosureService>()), parent)
{ }

NotificationPrefsScreen::NotificationPrefsScreen(
        std::shared_ptr<NotificationPrefsViewModel> prefs,
        std::shared_ptr<EmailSummaryPreference> emailSummary, QObject *parent)
    : QObject(parent)
    , m_prefs(std::move(prefs))
    , m_emailSummary(std::move(emailSummary))
    , m_state([this] { retry(); })
{
    keptByCpp(m_prefs.get());
    keptByCpp(m_emailSummary.get());
    for (const auto changed : {&NotificationPrefsViewModel::isLoadingChanged,
                               &NotificationPrefsViewModel::hasLoadedChanged,
                               &NotificationPrefsViewModel::loadErrorChanged})
        connect(m_prefs.get(), changed, this, &NotificationPrefsScreen::showLoad);
    showLoad();
}

void NotificationPrefsScreen::appeared()
{
    auto loadingSwitches = m_prefs->load();
    auto loadingSummary = m_emailSummary->load();
}

void NotificationPrefsScreen::retry()
{
    auto loading = m_prefs->load();
}

void NotificationPrefsScreen::showLoad()
{
    if (m_prefs->hasLoaded())
        m_state.setAnswered(false);
    else if (m_prefs->isLoading())
        m_state.setAsking();
    else if (const std::optional<LocalizedText> &cause = m_prefs->loadErrorCause())
        m_state.setFailed(*cause);
}

void NotificationPrefsScreen::flip(const QString &kind, bool isOn)
{
    if (const auto pushSwitch = PushSwitch::fromRawValue(kind))
        auto saving = m_prefs->setEnabled(*pushSwitch, isOn);
}

void NotificationPrefsScreen::changeEmailSummary(bool isOn)
{
    auto saving = m_emailSummary->change(isOn);
}
