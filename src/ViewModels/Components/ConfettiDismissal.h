// When a celebration goes: at once when the user clicks it, else when its display time is over,
// and in either case once. A click ends the display time, so a time left over from an overlay
// the user already dismissed can never close the next one a screen shows.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"

#include <QObject>
#include <QQmlParserStatus>

class ConfettiDismissal
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Milliseconds from the moment the overlay is made to its own dismissal.
    Q_PROPERTY(int displayTime READ displayTime WRITE setDisplayTime NOTIFY displayTimeChanged)
    Q_PROPERTY(bool isDismissed READ isDismissed NOTIFY dismissed)

public:
    // The display time passes on the DisplayClock, as QML makes it.
    explicit ConfettiDismissal(QObject *parent = nullptr);
    // The sleep waits out the display time; tests pass one on a clock they move.
    explicit ConfettiDismissal(Async::Sleep sleep, QObject *parent = nullptr);

    int displayTime() const { return m_displayTime; }
    // Takes effect when the display time starts, which is when the declaring component is
    // complete; a later change is ignored.
    void setDisplayTime(int milliseconds);
    bool isDismissed() const { return m_isDismissed; }

    // The user's click: dismissed at once, unless that already happened.
    Q_INVOKABLE void dismiss();

    void classBegin() override { }
    // Starts the display time.
    void componentComplete() override;

Q_SIGNALS:
    void dismissed();
    void displayTimeChanged();

private:
    const Async::Sleep m_sleep;
    int m_displayTime = 3500;
    bool m_isDismissed = false;
    // Last: ends the display time before anything else goes.
    Async::CancellationScope m_displayTimeScope;
};
