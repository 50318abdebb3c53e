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

void BannerPresenter::show(const std::optional<LocalizedText> &message, BannerTone::Value tone)
{
    // The time belongs to the notice it was started for: whatever replaces that notice ends it
    // first.
    m_noticeTime.renew();
    const bool onlyToneChanges = m_message.cause() == message && m_tone != tone;
    m_tone = tone;
    // Says bannerChanged() itself for another notice.
    m_message.set(message);
    if (onlyToneChanges)
        Q_EMIT bannerChanged();
    if (isShown() && m_autoDismissInterval > 0) {
        Async::afterWaitingOut(std::chrono::milliseconds(m_autoDismissInterval),
                               Async::quietly(m_sleep), m_noticeTime.token(),
                               [this] { dismiss(); });
    }
}

void BannerPresenter::show(const QJSValue &message, BannerTone::Value tone)
{
    if (message.isCallable()) {
        // A function that fails words nothing, which shows no notice rather than the error.
        show(LocalizedText([message] {
                 const QJSValue words = message.call();
                 return words.isError() ? QString() : words.toString();
             }),
             tone);
        return;
    }
    const QString words = message.isString() ? message.toString() : QString();
    show(words.isEmpty() ? std::nullopt : std::optional(LocalizedText::fixed(words)), tone);
}

void BannerPresenter::dismiss()
{
    m_noticeTime.renew();
    // Says bannerChanged() itself when a notice was held.
    m_message.clear();
}
