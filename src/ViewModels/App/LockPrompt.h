// The lock screen's hold on the unlock prompt: one prompt at a time from one lock screen, and
// the button waits while it is open. The lock's answer is not read here; a success unlocks the
// shared lock, which makes the screen's creator take it away, and anything else leaves the screen
// up for another try. A cancelled or wrong answer says nothing more; a desktop that cannot ask
// for the password at all is named, with what it lacks, so the user knows why nothing opens.
//
// Works on the shared lock of the moment it is created. Going away does not withdraw an open
// prompt: the lock owns it and still acts on its answer.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class AppLock;

class LockPrompt : public QObject
{
    Q_OBJECT
    // A prompt started here is open.
    Q_PROPERTY(bool prompting READ isPrompting NOTIFY promptingChanged)
    // How the proof the lock asks for is named, in the chosen language ("your password").
    Q_PROPERTY(QString biometryName READ biometryName NOTIFY biometryNameChanged)
    // Why the password could not be asked for, and what to do, in the chosen language; empty
    // while nothing stands in the way.
    Q_PROPERTY(QString obstacle READ obstacle NOTIFY obstacleChanged)

public:
    explicit LockPrompt(QObject *parent = nullptr);
    ~LockPrompt() override;

    bool isPrompting() const { return m_prompting; }
    static QString biometryName();
    QString obstacle() const;

    // Asks the lock to unlock; nothing while a prompt of this screen is open. Returns at once.
    Q_INVOKABLE void prompt();

Q_SIGNALS:
    void promptingChanged();
    void biometryNameChanged();
    void obstacleChanged();

private:
    QCoro::Task<> unlockOnce();
    void setPrompting(bool prompting);

    const std::shared_ptr<AppLock> m_lock;
    bool m_prompting = false;
    // Last, so that going away stops waiting while every other member lives.
    Async::CancellationScope m_scope;
};
