// A widget environment for the tests: a held credential, the snapshot in the test's own shared
// suite, a scripted fetch that can be held open, and a clock the test moves.
#pragma once

#include "Shared/LanguageTest.h"
#include "Shared/WidgetSnapshotStore.h"
#include "TestSupport/Gate.h"
#include "Widgets/WidgetEnvironment.h"

#include <QTimer>

#include <memory>
#include <vector>

namespace WidgetTestBench {

// Keeps the credential in memory where a test can set or inspect stored directly. An empty stored
// makes load() give no value.
class HeldWidgetCredential final : public WidgetCredentialStoring
{
public:
    std::optional<WidgetCredential> load() const override { return stored; }
    void save(const WidgetCredential &credential) override { stored = credential; }
    // Reports success even when nothing was held.
    bool remove() override
    {
        stored.reset();
        return true;
    }

    std::optional<WidgetCredential> stored;
};

// The id doubles as the category. The default figures agree with each other: 60 spent of 100
// leaves 40 and a fraction of 0.6. Passing another remaining changes that text alone, so spent and
// fraction then no longer match it.
inline WidgetBudget benchBudget(const QString &id, const QString &remaining = QStringLiteral("40"),
                                BudgetStatus status = BudgetStatus::onTrack)
{
    WidgetBudget budget;
    budget.id = id;
    budget.category = id;
    budget.limit = QStringLiteral("100");
    budget.spent = QStringLiteral("60");
    budget.remaining = remaining;
    budget.fraction = 0.6;
    budget.status = status;
    budget.periodEnd = QStringLiteral("2026-03-31");
    budget.daysLeft = 5;
    return budget;
}

inline WidgetSummary benchSummary(const QList<WidgetBudget> &budgets = {},
                                  const QList<WidgetBill> &bills = {})
{
    WidgetSummary summary;
    summary.generatedAt = QStringLiteral("2026-03-01T09:00:00Z");
    summary.currency = QStringLiteral("AUD");
    summary.hasBank = true;
    summary.refreshAfterSeconds = 1800;
    summary.safeToSpend.available = true;
    summary.safeToSpend.perDay = QStringLiteral("42.00");
    summary.safeToSpend.windowLabel = QStringLiteral("until payday");
    summary.budgets = budgets;
    summary.bills = bills;
    return summary;
}

// The environment's callables read these members when they are called, so a change to clock, zone
// or showsAmounts takes effect without building the environment again. They capture the fixture
// itself, which must outlive whatever uses them.
class WidgetBench : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        credentials->stored = WidgetCredential {QStringLiteral("token"),
                                                QDateTime::fromSecsSinceEpoch(2'000'000'000),
                                                QUrl(QStringLiteral("http://127.0.0.1:8000/"))};
    }

    WidgetEnvironment environment()
    {
        return {
                [this] {
                    // A new loader for each call, but with the same credentials object, so a
                    // credential the test changes later is seen by loaders already made.
                    return WidgetLoader(credentials, WidgetSnapshotStore(),
                                        [this](const WidgetCredential &) { return fetch(); });
                },
                [this] { return showsAmounts; },
                [this] { return clock; },
                [this] { return zone; },
        };
    }

    void storeSummary(const WidgetSummary &summary, const QDateTime &fetchedAt)
    {
        WidgetSnapshotStore().save({summary, fetchedAt});
    }

    // Every fetch from now on waits for the returned gate until stopHolding(); release()
    // lets those waiting on it go at the event loop's next turn.
    TestSupport::Gate *holdFetches()
    {
        // Earlier gates are kept, since a fetch may still wait on one after a newer gate takes
        // over. The unique_ptr keeps the returned address valid when the vector grows.
        gates.push_back(std::make_unique<TestSupport::Gate>());
        heldBy = gates.back().get();
        return heldBy;
    }
    // Affects only fetches that start later; one already waiting keeps its gate.
    void stopHolding() { heldBy = nullptr; }
    static void release(TestSupport::Gate *gate)
    {
        // Opening from a timer lets the test enter its event loop before the waiting fetch
        // resumes.
        QTimer::singleShot(0, [gate] { gate->open(); });
    }

    std::shared_ptr<HeldWidgetCredential> credentials = std::make_shared<HeldWidgetCredential>();
    QTimeZone zone = QTimeZone("Australia/Sydney");
    QDateTime clock = QDateTime(QDate(2026, 3, 2), QTime(15, 0), QTimeZone("Australia/Sydney"));
    bool showsAmounts = true;
    // Must hold at least one answer, as fetch() reads the first without checking.
    QList<WidgetFetchOutcome> answers {{benchSummary()}};
    int fetches = 0;
    int fetchesAnswered = 0;
    std::vector<std::unique_ptr<TestSupport::Gate>> gates;
    TestSupport::Gate *heldBy = nullptr;

private:
    // The answer is picked before the wait, so answers go out in the order the fetches began,
    // whichever gate opens first. The last one stays for repeats: with two queued, the first fetch
    // gets the first and later ones get the second. A held fetch counts in fetches at once, but in
    // fetchesAnswered only after its gate opens.
    QCoro::Task<WidgetFetchOutcome> fetch()
    {
        ++fetches;
        const WidgetFetchOutcome answer
                = answers.size() > 1 ? answers.takeFirst() : answers.first();
        if (TestSupport::Gate *gate = heldBy)
            co_await *gate;
        ++fetchesAnswered;
        co_return answer;
    }
};

} // namespace WidgetTestBench
