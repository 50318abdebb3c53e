// The live saving plan of the goal sheet while the user types. Every change of the inputs
// schedules a preview; once they have been still for the settle delay, the service is asked for
// the plan of the goal as typed, its amount read as a TypedAmount. An amount with digits below
// the cent is rounded as a save rounds it, and amountRounded() hands the field the rounded figure
// just before it is asked for, so that the plan shown is always the plan of the figure shown.
// Only the answer to the latest inputs is shown. Text that is no amount clears the preview
// without asking, and a service without plan previews (404) is asked nothing more for the rest
// of the previewer's life.
//
// Main thread only. Destroying the previewer stops its wait and its request; nothing then
// resumes into it. No failure is told: the plan card only goes away.
#pragma once

#include "Models/GoalPlanPreview.h"
#include "Platform/Async.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class GoalPlanning;

class GoalPlanPreviewer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    // A preview for the current inputs is awaited; the held one stays until it is replaced.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isUnavailable READ isUnavailable NOTIFY isUnavailableChanged)

public:
    using Sleep = Async::Sleep;

    static constexpr std::chrono::milliseconds sheetSettleDelay {400};

    // The sleep waits out the settle delay; tests pass one on a clock they move.
    explicit GoalPlanPreviewer(std::shared_ptr<GoalPlanning> service,
                               std::chrono::milliseconds settleDelay = sheetSettleDelay,
                               Sleep sleep = {}, QObject *parent = nullptr);

    const std::optional<GoalPlanPreview> &preview() const { return m_preview; }
    bool hasPreview() const { return m_preview.has_value(); }
    bool isLoading() const { return m_isLoading; }
    bool isUnavailable() const { return m_isUnavailable; }
    // Counts schedules and cancellations; an answer is applied only while it is unchanged.
    qint64 generation() const { return m_generation; }

    // Restarts the wait for these inputs. An empty account or deadline stands for none; the
    // deadline is the day text the sheet sends.
    Q_INVOKABLE void schedulePreview(const QString &targetAmount, const QString &accountId,
                                     const QString &deadline, bool suggestDate);
    // Stops the wait or request under way and drops its answer; the held preview stays.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // The amount asked for is not the typed one but this figure, to the cent.
    void amountRounded(const QString &shownAmount);
    void previewChanged();
    void isLoadingChanged();
    void isUnavailableChanged();

private:
    struct Inputs
    {
        QString amount;
        bool isAmountRounded = false;
        std::optional<QString> accountId;
        std::optional<QString> deadline;
        bool suggestDate = false;
    };

    QCoro::Task<> runPreview(Inputs inputs, qint64 generation, Async::CancellationToken token);
    void setPreview(const std::optional<GoalPlanPreview> &preview);
    void setLoading(bool loading);
    void setUnavailable(bool unavailable);

    const std::shared_ptr<GoalPlanning> m_service;
    const std::chrono::milliseconds m_settleDelay;
    const Sleep m_sleep;
    std::optional<GoalPlanPreview> m_preview;
    bool m_isLoading = false;
    bool m_isUnavailable = false;
    qint64 m_generation = 0;
    // Last: renewed by every schedule and cancel, so only the latest task can go on, and
    // destroying the previewer stops it while every other member still stands.
    Async::CancellationScope m_pending;
};
