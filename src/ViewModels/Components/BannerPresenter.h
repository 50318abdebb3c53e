// The one banner a screen shows at a time, for screens whose notices go away by themselves. Each
// notice replaces the one before it and brings its own dismissal time, so the timer of a notice
// that is gone can never take down the one that followed it.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/BannerTone.h"

#include <QObject>
#include <QString>


class BannerPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY bannerChanged)
    Q_PROPERTY(BannerTone::Value tone READ tone NOTIFY bannerChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY bannerChanged)
    Q_PROPERTY(int autoDismissInterval READ autoDismissInterval WRITE setAutoDismissInterval NOTIFY
                       autoDismissIntervalChanged)

public:
    // A notice's time passes on the DisplayClock, as QML makes it.
    explicit BannerPresenter(QObject *parent = nullptr);
    // The sleep waits out each notice's time; tests pass one on a clock they move.
    explicit BannerPresenter(Async::Sleep sleep, QObject *parent = nullptr);

    QString message() const { return m_message; }
    BannerTone::Value tone() const { return m_tone; }
    // Whether there is a notice to show; a notice without words is none.
    bool isShown() const { return !m_message.isEmpty(); }

    // Milliseconds after which a notice shown from now on goes away; 0 keeps it until dismissed.
    int autoDismissInterval() const { return m_autoDismissInterval; }
    void setAutoDismissInterval(int milliseconds);

    // Shows `message` in `tone` in place of the current notice. An empty message dismisses.
    Q_INVOKABLE void show(const QString &message, BannerTone::Value tone);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void bannerChanged();
    void autoDismissIntervalChanged();

private:
    const Async::Sleep m_sleep;
    QString m_message;
    BannerTone::Value m_tone = BannerTone::Info;
    int m_autoDismissInterval = 0;
    // Last: the time of the notice shown, which ends before anything else goes.
    Async::CancellationScope m_noticeTime;
};
