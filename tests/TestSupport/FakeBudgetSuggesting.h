// Budget suggestions and creations scripted by a test, recording what would have been sent.
#pragma once

#include "Services/BudgetSuggesting.h"
#include "TestSupport/Gate.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace TestSupport {

struct SentBudget
{
    QString category;
    QString amount;
    QString periodType;
    friend bool operator==(const SentBudget &, const SentBudget &) = default;
};

inline void PrintTo(const SentBudget &sent, std::ostream *out)
{
    *out << sent.category.toStdString() << ' ' << sent.amount.toStdString() << ' '
         << sent.periodType.toStdString();
}

class FakeBudgetSuggesting final : public BudgetSuggesting
{
public:
    QList<BudgetSuggestion> suggestions;
    bool failsToSuggest = false;
    QSet<QString> refusedCategories;
    // When set, every creation waits for it before answering.
    Gate *creationGate = nullptr;
    QList<SentBudget> sent;

    QCoro::Task<QList<BudgetSuggestion>> fetchBudgetSuggestions(Async::CancellationToken) override
    {
        if (failsToSuggest)
            throw std::runtime_error("no connection");
        // A copy: co_return would move from the member, and the next load would get none.
        const QList<BudgetSuggestion> answer = suggestions;
        co_return answer;
    }

    QCoro::Task<CategoryBudget> createBudget(QString category, QString amount, QString periodType,
                                             BudgetAlertChanges alerts,
                                             Async::CancellationToken) override
    {
        EXPECT_EQ(alerts, BudgetAlertChanges {});
        sent.append({category, amount, periodType});
        if (creationGate)
            co_await *creationGate;
        if (refusedCategories.contains(category))
            throw std::runtime_error("refused");
        co_return CategoryBudget {};
    }

    QCoro::Task<GamificationProfile> fetchProfile(Async::CancellationToken) override
    {
        throw std::logic_error("not used by budget setup");
    }
};

// A suggestion of `category` (labelled in capitals) with the given amounts by period key and a
// typical spend of 410.
inline BudgetSuggestion budgetSuggestion(const QString &category,
                                         const QMap<QString, QString> &amounts)
{
    BudgetSuggestion made;
    made.category = category;
    made.categoryLabel = category.toUpper();
    made.suggestedAmounts = amounts;
    made.typicalSpend = QStringLiteral("410");
    return made;
}

} // namespace TestSupport
