/*
 * Joins two independent models for one screen and turns the user's actions into tasks on them that
 * are started and not awaited, so each call here returns before the service has answered.
 */
#include "ViewModels/Settings/NotificationPrefsScreen.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

NotificationPrefsScreen::NotificationPrefsScreen(QObject *parent)
    : NotificationPrefsScreen(ScreenWiring<NotificationPrefsScreen>::dependencies(), parent)
{ }

// dependencies.defaults must not be null, as it is dereferenced here, and it must outlive m_prefs,
// which keeps the reference.
NotificationPrefsScreen::NotificationPrefsScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_prefs(NotificationPrefsViewModel::create(std::move(dependencies.preferences),
                                                 *dependencies.defaults))
    , m_emailSummary(EmailSummaryPreference::create(std::move(dependencies.disclosure)))
{
    keptByCpp(m_prefs.get());
    keptByCpp(m_emailSummary.get());
    // showsLoading combines two flags, so a change of either announces it. During a reload after a
    // success both are true and the row stays hidden.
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
