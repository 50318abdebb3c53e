// The push switches and the e-mail summary switch as one screen shows them (the settings
// window's Notifications tab, the profile's notification screen): each screen has its own
// models, loads them when it comes into view and starts the saves the user's flips ask for.
//
// Main thread only. The loads stop when the screen goes; a save goes on.
#pragma once

#include "ViewModels/Settings/EmailSummaryPreference.h"
#include "ViewModels/Settings/NotificationPrefsViewModel.h"

#include <QObject>
#include <QString>

#include <memory>

class NotificationPrefsScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NotificationPrefsViewModel *prefs READ prefs CONSTANT)
    Q_PROPERTY(EmailSummaryPreference *emailSummary READ emailSummary CONSTANT)
    // The loading row: only while the first load runs.
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY showsLoadingChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<NotificationPreferenceServicing> preferences;
        // Where the push switches are cached.
        UserDefaults *defaults = nullptr;
        std::shared_ptr<CDRDisclosureServicing> disclosure;
    };

    // Over its installed wiring.
    explicit NotificationPrefsScreen(QObject *parent = nullptr);
    explicit NotificationPrefsScreen(Dependencies dependencies, QObject *parent = nullptr);

    NotificationPrefsViewModel *prefs() const { return m_prefs.get(); }
    EmailSummaryPreference *emailSummary() const { return m_emailSummary.get(); }
    bool showsLoading() const { return m_prefs->isLoading() && !m_prefs->hasLoaded(); }

    // Loads both, each on its own.
    Q_INVOKABLE void appeared();
    // "Try again" after a failed load of the push switches.
    Q_INVOKABLE void retry();
    // The user flipped the push switch with this raw value; unknown values are ignored. The
    // switch moves when the service has answered.
    Q_INVOKABLE void flip(const QString &kind, bool isOn);
    // The switch moves at once and back if the save fails.
    Q_INVOKABLE void changeEmailSummary(bool isOn);

Q_SIGNALS:
    void showsLoadingChanged();

private:
    const std::shared_ptr<NotificationPrefsViewModel> m_prefs;
    const std::shared_ptr<EmailSummaryPreference> m_emailSummary;
};
