// Runs the review prompt: after the user has just created a budget or a goal, and when the policy
// allows, it waits a moment for the screen to settle and raises the sheet that asks whether the
// user enjoys the application. The main window shows the sheet while isPresented is true (closing
// the sheet sets it back) and, once the sheet is gone, consumes reviewOwed. A "Love it" asks for
// nothing more: Linux has no store review request, so the flow ends there and "review_requested"
// is never sent. Main thread only.
#pragma once

#include "Services/AnalyticsSignal.h"
#include "Services/ReviewPromptHistoryStore.h"
#include "Services/ReviewPromptPolicy.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class ReviewPromptStore
    : public QObject
    , public std::enable_shared_from_this<ReviewPromptStore>
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(bool shownThisSession READ shownThisSession NOTIFY shownThisSessionChanged)
    Q_PROPERTY(bool reviewOwed READ reviewOwed WRITE setReviewOwed NOTIFY reviewOwedChanged)

public:
    struct Dependencies
    {
        ReviewPromptHistoryStore history;
        ReviewPromptPolicy policy;
        // Whether the main window is free for the sheet at this instant: no what's-new sheet is
        // set and no other sheet is stacked in it.
        std::function<bool()> canPresentNow;
        std::function<QDateTime()> now;
        // The analytics hook; the application gives trackAnalyticsSignal.
        std::function<void(const AnalyticsSignal &)> signal;
        std::chrono::milliseconds settleDelay {1000};
    };

    // Loads the history once, so the first-seen date is recorded from the store's first use.
    static std::shared_ptr<ReviewPromptStore> create(Dependencies dependencies);

    // The main window's store, installed at start-up; asking before one was installed stops the
    // program.
    static std::shared_ptr<ReviewPromptStore> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<ReviewPromptStore> store);
    // Over the standard defaults, the local time, the clock and the application's analytics, with
    // the window's own check of whether it is free.
    static std::shared_ptr<ReviewPromptStore> createForWindow(std::function<bool()> canPresentNow);

    bool isPresented() const { return m_isPresented; }
    void setPresented(bool presented);
    // Set by the first presentation and never reset: a second prompt needs a new launch.
    bool shownThisSession() const { return m_shownThisSession; }
    // The user answered "Love it" and the main window has not consumed it yet.
    bool reviewOwed() const { return m_reviewOwed; }
    void setReviewOwed(bool owed);

    // Whether a prompt is due now: never while the sheet is up, else the policy's answer on the
    // stored history (which may record the first-seen date).
    bool shouldPresent();
    // Waits the settle delay, then presents when a prompt is still due and the window is free;
    // else does nothing. Never fails.
    QCoro::Task<> presentAfterSettling();
    // Records the showing (this run, and now as the last shown date), sends
    // "review_prompt_shown" and raises the sheet.
    void present();

    // "Love it": sends "review_prompt_loved", owes the review and closes the sheet.
    Q_INVOKABLE void recordLoved();
    // "Not really": sends "review_prompt_declined" and records now as the last decline. The sheet
    // stays up and turns into the feedback form.
    Q_INVOKABLE void recordDeclined();

Q_SIGNALS:
    void isPresentedChanged();
    void shownThisSessionChanged();
    void reviewOwedChanged();

private:
    explicit ReviewPromptStore(Dependencies dependencies);

    void send(AnalyticsEvent event) const;

    const Dependencies m_dependencies;
    bool m_isPresented = false;
    bool m_shownThisSession = false;
    bool m_reviewOwed = false;
};
