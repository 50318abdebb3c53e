// The one banner a screen shows at a time, for screens whose notices go away by themselves. Each
// notice replaces the one before it and brings its own dismissal time, so the timer of a notice
// that is gone can never take down the one that followed it. A notice is held as the way to word
// it: a language switch while it shows words it again.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/BannerTone.h"

#include <QJSValue>
#include <QObject>
#include <QString>

#include <optional>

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

    // In the language of the moment.
    QString message() const { return m_message.textOrEmpty(); }
    BannerTone::Value tone() const { return m_tone; }
    // Whether there is a notice to show; a notice without words is none.
    bool isShown() const { return !message().isEmpty(); }

    // Milliseconds after which a notice shown from now on goes away; 0 keeps it until dismissed.
    int autoDismissInterval() const { return m_autoDismissInterval; }
    void setAutoDismissInterval(int milliseconds);

    // Shows `message` in `tone` in place of the current notice; none dismisses.
    void show(const std::optional<LocalizedText> &message, BannerTone::Value tone);
    // The same from QML: `message` is a function that words the notice with qsTr(), called
    // again after a language switch, or a text worded already (the service's), which an empty
    // one or none dismisses.
    Q_INVOKABLE void show(const QJSValue &message, BannerTone::Value tone);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void bannerChanged();
    void autoDismissIntervalChanged();

private:
    const Async::Sleep m_sleep;
    LocalizedMessage m_message {this, &BannerPresenter::bannerChanged};
    BannerTone::Value m_tone = BannerTone::Info;
    int m_autoDismissInterval = 0;
    // Last: the time of the notice shown, which ends before anything else goes.
    Async::CancellationScope m_noticeTime;
};
