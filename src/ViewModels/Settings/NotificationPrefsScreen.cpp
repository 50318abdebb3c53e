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
{
    keptByCpp(m_prefs.get());
    keptByCpp(m_emailSummary.get());
    connect(m_prefs.get(), &NotificationPrefsViewModel::isLoadingChanged, this,
            &NotificationPrefsScreen::showsLoadingChanged);
    connect(m_prefs.get(), &NotificationPrefsViewModel::hasLoadedChanged, this,
            &NotificationPrefsScreen::showsLoadingChanged);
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

void NotificationPrefsScreen::flip(const QString &kind, bool isOn)
{
    if (const auto pushSwitch = PushSwitch::fromRawValue(kind))
        auto saving = m_prefs->setEnabled(*pushSwitch, isOn);
}

void NotificationPrefsScreen::changeEmailSummary(bool isOn)
{
    auto saving = m_emailSummary->change(isOn);
}
