// The fake service's budget and planner answers are what local runs and view-model tests see:
// they must decode, or every screen over them only ever shows its load error.
#include "Models/BudgetSuggestion.h"
#include "Models/CategoryBudget.h"
#include "Models/PeriodOverview.h"

#include "FakeService.h"

#include "Platform/Decoder.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

template<typename T> T decodeRouteAnswer(const FakeService &service, std::string_view path)
{
    const std::optional<Fake::Answer> answer = service.routeAnswer("GET", path);
    if (!answer)
        throw std::runtime_error("no route answers GET " + std::string(path));
    EXPECT_EQ(answer->status, 200);
    return Decoder::parse(QByteArray::fromStdString(answer->body)).value<T>();
}

TEST(FakeBudgetAnswersTest, DecodeUnderTheBudgetAndPlannerRecords)
{
    const FakeService service;

    const auto budgets = decodeRouteAnswer<QList<CategoryBudget>>(service, "user/budgets/");
    EXPECT_FALSE(budgets.isEmpty());

    const auto suggestions
            = decodeRouteAnswer<QList<BudgetSuggestion>>(service, "user/budgets/suggestions/");
    ASSERT_FALSE(suggestions.isEmpty());
    for (const BudgetSuggestion &suggestion : suggestions)
        EXPECT_TRUE(suggestion.missingPeriods().isEmpty())
                << "the service drops an incomplete suggestion: "
                << suggestion.category.toStdString();

    const auto overview = decodeRouteAnswer<PeriodOverview>(service, "user/period-overview/");
    EXPECT_FALSE(overview.expenseItems.isEmpty());
}

} // namespace
