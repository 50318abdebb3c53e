#include "ViewModels/Components/BannerPresenter.h"

#include "ViewModels/Components/DisplayClock.h"

#include <algorithm>

BannerPresenter::BannerPresenter(QObject *parent)
    : BannerPresenter(DisplayClock::sleep(), parent)
{ }

BannerPresenter::BannerPresenter(Async::Sleep sleep, QObject *parent)
    : QObject(parent)
    , m_sleep(std::move(sleep))
{ }

void BannerPresenter::setAutoDismissInterval(int milliseconds)
{
    milliseconds = std::max(milliseconds, 0);
    if (m_autoDismissInterval == milliseconds)
        return;
    m_autoDismissInterval = milliseconds;
    Q_EMIT autoDismissIntervalChanged();
}

void BannerPresenter::show(const QString &message, BannerTone::Value tone)
{
    // The time belongs to the notice it was started for: whatever replaces that notice ends it
    // first.
    m_noticeTime.renew();
    m_message = message;
    m_tone = tone;
    if (isShown() && m_autoDismissInterval > 0) {
        Async::afterWaitingOut(std::chrono::milliseconds(m_autoDismissInterval), m_sleep,
                               m_noticeTime.token(), [this] { dismiss(); });
    }
    Q_EMIT bannerChanged();
}

void BannerPresenter::dismiss()
{
    m_noticeTime.renew();
    if (!isShown())
        return;
    m_message.clear();
    Q_EMIT bannerChanged();
}
