/*
 * Runs the review prompt from the decision to the user's answer. After a delay it checks the
 * policy and whether the window can present, then records the showing and raises the presented
 * flag. The answers are sent as analytics events; a favourable one leaves a review owed, an
 * unfavourable one stores a date that holds back later prompts.
 */
#include "Services/ReviewPromptStore.h"

#include "Platform/Async.h"
#include "Platform/SharedInstance.h"
#include "Services/AnalyticsTracking.h"

namespace {

SharedInstance<ReviewPromptStore> &sharedReviewPromptStore()
{
    static SharedInstance<ReviewPromptStore> shared("ReviewPromptStore");
    return shared;
}

} // namespace

ReviewPromptStore::ReviewPromptStore(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<ReviewPromptStore> ReviewPromptStore::create(Dependencies dependencies)
{
    const std::shared_ptr<ReviewPromptStore> store(new ReviewPromptStore(std::move(dependencies)));
    // Called for its side effect: the first load writes the first-seen date, so the clock starts
    // with the store and not with the first check.
    store->m_dependencies.history.load(store->m_dependencies.now());
    return store;
}

std::shared_ptr<ReviewPromptStore>
ReviewPromptStore::createForWindow(std::function<bool()> canPresentNow)
{
    return create({ReviewPromptHistoryStore(), ReviewPromptPolicy(), std::move(canPresentNow),
                   &QDateTime::currentDateTimeUtc, &trackAnalyticsSignal});
}

std::shared_ptr<ReviewPromptStore> ReviewPromptStore::shared()
{
    return sharedReviewPromptStore().get();
}

void ReviewPromptStore::setShared(std::shared_ptr<ReviewPromptStore> store)
{
    sharedReviewPromptStore().set(std::move(store));
}

void ReviewPromptStore::setPresented(bool presented)
{
    if (m_isPresented == presented)
        return;
    m_isPresented = presented;
    Q_EMIT isPresentedChanged();
}

void ReviewPromptStore::setReviewOwed(bool owed)
{
    if (m_reviewOwed == owed)
        return;
    m_reviewOwed = owed;
    Q_EMIT reviewOwedChanged();
}

bool ReviewPromptStore::shouldPresent()
{
    if (m_isPresented)
        return false;
    const QDateTime now = m_dependencies.now();
    // One reading of the clock serves both calls: if the first-seen date is written here, it
    // equals now and the policy answers false.
    return m_dependencies.policy.shouldPrompt(now, m_dependencies.history.load(now),
                                              m_shownThisSession);
}

QCoro::Task<> ReviewPromptStore::presentAfterSettling()
{
    // Keeps the store alive through the delay.
    const auto self = shared_from_this();
    auto settling = Async::sleep(m_dependencies.settleDelay);
    co_await settling;
    // Checked again after the wait: another prompt, or another sheet, may have come meanwhile.
    if (shouldPresent() && m_dependencies.canPresentNow())
        present();
}

void ReviewPromptStore::present()
{
    // Stays set after the prompt closes, which rules out a second one in this run.
    if (!m_shownThisSession) {
        m_shownThisSession = true;
        Q_EMIT shownThisSessionChanged();
    }
    // Recorded before the prompt is announced, so a slot on isPresentedChanged finds the showing
    // already counted.
    m_dependencies.history.recordShown(m_dependencies.now());
    send(AnalyticsEvent::reviewPromptShown);
    setPresented(true);
}

void ReviewPromptStore::recordLoved()
{
    send(AnalyticsEvent::reviewPromptLoved);
    // Set before closing, so whoever reacts to the prompt going away already sees that a review is
    // owed.
    setReviewOwed(true);
    setPresented(false);
}

void ReviewPromptStore::recordDeclined()
{
    // Unlike recordLoved(), this leaves the prompt presented; closing it takes a separate
    // setPresented(false).
    send(AnalyticsEvent::reviewPromptDeclined);
    m_dependencies.history.recordDeclined(m_dependencies.now());
}

void ReviewPromptStore::send(AnalyticsEvent event) const
{
    m_dependencies.signal({event, {}});
}
