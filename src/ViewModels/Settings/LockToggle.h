// The application-lock switch of the settings: it shows whether the lock is on, and turning it
// asks the lock to change, which asks the owner first; the switch moves only when the lock does.
// It is offered only where the owner can be asked at all, which the desktop is asked once, away
// from drawing.
//
// Main thread only. The question to the desktop ends with the switch; a change runs on.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class AppLock;

class LockToggle : public QObject
{
    Q_OBJECT
    // False until the desktop has said the owner can be asked.
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged)
    // "Lock with your password".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit LockToggle(std::shared_ptr<AppLock> lock, QObject *parent = nullptr);
    ~LockToggle() override;

    bool isAvailable() const { return m_isAvailable; }
    bool isOn() const;
    QString title() const;

    // Asks the lock to turn on or off; writes nothing itself.
    Q_INVOKABLE void set(bool on);

Q_SIGNALS:
    void isAvailableChanged();
    void isOnChanged();
    void titleChanged();

private:
    QCoro::Task<> probe();

    const std::shared_ptr<AppLock> m_lock;
    bool m_isAvailable = false;
    // Last: destroying the switch drops the desktop's answer first.
    Async::CancellationScope m_scope;
};
