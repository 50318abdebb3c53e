/*
 * Waits for typing to settle, asks the service for a plan and holds the latest answer. Each
 * schedule or cancel renews the token scope and raises the generation, which stops the earlier
 * task; the new task gets copies of its inputs, so later typing cannot alter a request under way.
 */
#include "ViewModels/Goals/GoalPlanPreviewer.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Services/GoalPlanning.h"
#include "Shared/TypedAmount.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Turns the sheet's empty text into nullopt, so the request carries no value instead of an empty
// one.
std::optional<QString> previewInputOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

GoalPlanPreviewer::GoalPlanPreviewer(std::shared_ptr<GoalPlanning> service,
                                     std::chrono::milliseconds settleDelay, Sleep sleep,
                                     QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_settleDelay(settleDelay)
    , m_sleep(sleep ? std::move(sleep) : Sleep(Async::sleep))
{ }

void GoalPlanPreviewer::schedulePreview(const QString &targetAmount, const QString &accountId,
                                        const QString &deadline, bool suggestDate)
{
    // Comes before the early returns below, so that text which is no amount also stops the earlier
    // task and its late answer cannot bring a plan back.
    m_pending.renew();
    ++m_generation;
    const std::optional<TypedAmount> amount = TypedAmount::read(targetAmount);
    if (!amount) {
        setPreview(std::nullopt);
        setLoading(false);
        return;
    }
    if (m_isUnavailable)
        return;
    setLoading(true);
    runPreview({.amount = amount->wireText(),
                .isAmountRounded = amount->isRounded(),
                .accountId = previewInputOrNone(accountId),
                .deadline = previewInputOrNone(deadline),
                .suggestDate = suggestDate},
               m_generation, m_pending.token());
}

void GoalPlanPreviewer::cancel()
{
    m_pending.renew();
    ++m_generation;
    // Needed here because the stopped task returns before its own setLoading(false).
    setLoading(false);
}

QCoro::Task<> GoalPlanPreviewer::runPreview(Inputs inputs, qint64 generation,
                                            Async::CancellationToken token)
{
    // A failed wait is swallowed: unless the token is cancelled, the request then goes out without
    // further delay.
    try {
        auto settling = m_sleep(m_settleDelay, token);
        co_await settling;
    } catch (const std::exception &) { }
    // A cancelled token means a newer schedule, a cancel or a previewer that is gone.
    if (token.isCancelled())
        co_return;
    if (inputs.isAmountRounded)
        Q_EMIT amountRounded(inputs.amount);

    std::optional<GoalPlanPreview> answer;
    bool notFound = false;
    // After any failure caught here the answer stays empty, so setPreview() below clears the held
    // plan; only a not-found error also ends later requests.
    try {
        auto asking = m_service->previewGoalPlan(inputs.amount, inputs.accountId, inputs.deadline,
                                                 u"savings"_s, inputs.suggestDate, token);
        answer = co_await asking;
    } catch (const APIError &error) {
        notFound = error.kind() == APIError::Kind::notFound;
    } catch (const std::exception &) { }
    // The inputs may have changed during the request. The token is tested first, since
    // m_generation can be read only while the previewer still exists.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (notFound)
        setUnavailable(true);
    // The preview is replaced before loading ends, so a listener to isLoadingChanged() already
    // finds the new result.
    setPreview(answer);
    setLoading(false);
}

void GoalPlanPreviewer::setPreview(const std::optional<GoalPlanPreview> &preview)
{
    if (m_preview == preview)
        return;
    m_preview = preview;
    Q_EMIT previewChanged();
}

void GoalPlanPreviewer::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void GoalPlanPreviewer::setUnavailable(bool unavailable)
{
    if (m_isUnavailable == unavailable)
        return;
    m_isUnavailable = unavailable;
    Q_EMIT isUnavailableChanged();
}
