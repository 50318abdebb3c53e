// The push notification switches of the settings window and the profile screen. The switches
// show the cached positions at once (on for a switch never cached), follow the account's
// preference rows once a load has succeeded, and save each flip the user makes as a row of the
// service.
//
// Main thread only. A load belongs to the screen: a newer load, or the model going away, stops
// it, and a stopped load applies nothing. A save, once started, finishes even when the screen
// has gone, keeping the model alive until then. Operations never throw: failures end in
// loadError (loads) or error (saves).
#pragma once

#include "Models/NotificationPreference.h"
#include "Models/PushSwitch.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class NotificationPreferenceServicing;
class UserDefaults;

// A switch as the screens list it, keyed by its raw value: the role "kind".
struct PushSwitchRow
{
    QString id;
    // PushSwitch's label and explanation.
    QString title;
    QString detail;
    // Where the switch shows.
    bool isOn = true;
    // Its change is being sent.
    bool isSaving = false;

    static std::array<ListRole<PushSwitchRow>, 5> roles();
};

class NotificationPrefsViewModel
    : public QObject
    , public std::enable_shared_from_this<NotificationPrefsViewModel>
{
    Q_OBJECT
    // Every switch in the order of PushSwitch::allCases(), with PushSwitchRow's roles; the texts
    // in the language of the moment.
    Q_PROPERTY(KeyedListModelBase *switches READ switchesModel CONSTANT)
    // Until a load has succeeded, flips are ignored; once true it stays true.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // Removes the legacy cache keys and shows every switch as cached.
    static std::shared_ptr<NotificationPrefsViewModel>
    create(std::shared_ptr<NotificationPreferenceServicing> service, UserDefaults &defaults);

    const QList<PushSwitchRow> &switches() const { return m_switches.rows(); }
    KeyedListModel<PushSwitchRow> *switchesModel() { return &m_switches; }
    bool isEnabled(PushSwitch kind) const { return m_isEnabled.value(kind, true); }
    bool isSaving(PushSwitch kind) const { return m_saving.contains(kind); }
    bool hasLoaded() const { return m_hasLoaded; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> loadError() const { return m_loadError.text(); }
    QString loadErrorText() const { return m_loadError.textOrEmpty(); }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // Loads the account's push rows; a new call stops the one before it. Returns when this load
    // has ended, whether it applied its answer or was stopped.
    QCoro::Task<> load();
    // The user flipped a switch. Nothing is sent before the first successful load, while that
    // switch is being saved, or when it already shows the value. The switch keeps its position
    // until the service answers, then shows the value the service answered with.
    QCoro::Task<> setEnabled(PushSwitch kind, bool isEnabled);

Q_SIGNALS:
    void hasLoadedChanged();
    void isLoadingChanged();
    void loadErrorChanged();
    void errorChanged();

private:
    NotificationPrefsViewModel(std::shared_ptr<NotificationPreferenceServicing> service,
                               UserDefaults &defaults);

    void apply(const QList<NotificationPreference> &rows);
    QCoro::Task<NotificationPreference> saveRow(PushSwitch kind, bool isEnabled);
    QCoro::Task<NotificationPreference> createRow(PushSwitch kind, bool isEnabled);
    void storeEnabled(bool isEnabled, PushSwitch kind);
    void setSaving(PushSwitch kind, bool saving);
    void updateSwitches();
    void setHasLoaded(bool loaded);
    void setLoading(bool loading);
    void setLoadError(const std::optional<LocalizedText> &error);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<NotificationPreferenceServicing> m_service;
    UserDefaults &m_defaults;
    QHash<PushSwitch, bool> m_isEnabled;
    QSet<PushSwitch> m_saving;
    KeyedListModel<PushSwitchRow> m_switches;
    bool m_hasLoaded = false;
    bool m_isLoading = false;
    LocalizedMessage m_loadError {this, &NotificationPrefsViewModel::loadErrorChanged};
    LocalizedMessage m_error {this, &NotificationPrefsViewModel::errorChanged};
    // The service's row of each switch: what a flip updates.
    QHash<PushSwitch, NotificationPreference> m_rows;
    // Saved since the current load began: that load's answer must not undo them.
    QSet<PushSwitch> m_writtenDuringLoad;
    // Last: destroying the model stops its load while every other member still stands.
    Async::CancellationScope m_loads;
};
