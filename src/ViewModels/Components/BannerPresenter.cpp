#include "ViewModels/Components/BannerPresenter.h"

#include <algorithm>

BannerPresenter::BannerPresenter(QObject *parent)
    : QObject(parent)
{
    m_dismissal.setSingleShot(true);
    connect(&m_dismissal, &QTimer::timeout, this, &BannerPresenter::dismiss);
}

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
    // The timer belongs to the notice it was started for: whatever replaces that notice stops it
    // first.
    m_dismissal.stop();
    m_message = message;
    m_tone = tone;
    if (isShown() && m_autoDismissInterval > 0)
        m_dismissal.start(m_autoDismissInterval);
    Q_EMIT bannerChanged();
}

void BannerPresenter::dismiss()
{
    m_dismissal.stop();
    if (!isShown())
        return;
    m_message.clear();
    Q_EMIT bannerChanged();
}
