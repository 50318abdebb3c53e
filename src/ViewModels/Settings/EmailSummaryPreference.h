// The settings switch of the e-mail summaries built from bank data: shows the choice recorded on
// the e-mail disclosure and records a new one.
//
// Main thread only. The load belongs to the screen and stops with the model; a save, once
// started, finishes even when the screen has gone, keeping the model alive until then.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

class CDRDisclosureServicing;

class EmailSummaryPreference
    : public QObject
    , public std::enable_shared_from_this<EmailSummaryPreference>
{
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged)
    // The switch stays disabled until the recorded choice is known.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    // Off and not loaded.
    static std::shared_ptr<EmailSummaryPreference>
    create(std::shared_ptr<CDRDisclosureServicing> service);

    bool isOn() const { return m_isOn; }
    bool isLoaded() const { return m_isLoaded; }

    // Shows the recorded choice. A failure changes nothing. Never throws.
    QCoro::Task<> load();
    // The user moved the switch: shows the new position at once and records it; when the newest
    // save fails the switch goes back to where it was. A load answer that a save overtook keeps
    // the switch where the user put it. Never throws.
    QCoro::Task<> change(bool on);

Q_SIGNALS:
    void isOnChanged();
    void isLoadedChanged();

private:
    explicit EmailSummaryPreference(std::shared_ptr<CDRDisclosureServicing> service);

    void setOn(bool on);

    const std::shared_ptr<CDRDisclosureServicing> m_service;
    bool m_isOn = false;
    bool m_isLoaded = false;
    quint64 m_saveCount = 0;
    // Last: destroying the model stops its load first.
    Async::CancellationScope m_scope;
};
