/*
 * Checks how a TaxWorldwideViewModel turns typed input into a request and which replies may change
 * what it shows. Loads go to a FakeTaxService that records the arguments of each call and holds
 * the reply until the test gives it by index. Unlike a queue, a new load starts while an older one
 * is still open, so replies can arrive out of order and the model has to tell them apart.
 */
#include "ViewModels/Tax/TaxWorldwideViewModel.h"

#include "FakeTaxService.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The year start is fixed, so two of these estimates differ by the tax passed in and can be
// compared whole.
TaxWorldwideEstimate taxWorldwideEstimate(const QString &usTax)
{
    TaxWorldwideEstimate made;
    made.fyStart = u"2024-07-01"_s;
    made.usTax = usTax;
    return made;
}

class TaxWorldwideViewModelTest : public LanguageTest
{
protected:
    // Ends the requests left open by tests that look only at what was sent.
    ~TaxWorldwideViewModelTest() override { m_service->failUnanswered(); }

    // Loads with the text typed and gives what was sent as the home tax.
    std::optional<QString> sentFor(const QString &typed)
    {
        // The call is recorded before any reply, so it can be read at once. The request stays open
        // and the next call simply overlaps it.
        m_model.setHomeTaxText(typed);
        auto loading = m_model.load();
        return m_service->worldwideCalls.last().homeTaxPaid;
    }

    const std::shared_ptr<FakeTaxService> m_service = std::make_shared<FakeTaxService>();
    TaxWorldwideViewModel m_model {m_service};
};

// Spaces, tabs and no-break spaces are trimmed, but a line break refuses the text. What passes is
// sent as text, so 1e3 does not become 1000, and -0 passes because it is not below zero. 1e999
// exceeds the range of a double, about 1.8e308, and counts as infinite.
TEST_F(TaxWorldwideViewModelTest, TheHomeTaxIsSentAsTypedOnlyWhenAllOfItIsAFiniteAmount)
{
    // The process locale follows the session's, which may read "12,5" and refuse "12.50".
    const std::string savedLocale = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const struct
    {
        const char *name;
        QString typed;
        std::optional<QString> sent;
    } cases[] = {
            {"spaces around", u" 12.50 "_s, u"12.50"_s},
            {"tabs and a no-break space", u"\t1250\u00A0"_s, u"1250"_s},
            {"negative zero", u"-0"_s, u"-0"_s},
            {"an exponent", u"1e3"_s, u"1e3"_s},
            {"empty", u""_s, std::nullopt},
            {"spaces and tabs only", u" \t "_s, std::nullopt},
            {"a grouping comma", u"1,000"_s, std::nullopt},
            {"a decimal comma", u"12,5"_s, std::nullopt},
            {"negative", u"-3"_s, std::nullopt},
            {"a trailing line break", u"12\n"_s, std::nullopt},
            {"a leading line break", u"\n12"_s, std::nullopt},
            {"letters", u"12 dollars"_s, std::nullopt},
            {"infinity", u"inf"_s, std::nullopt},
            {"an overflow", u"1e999"_s, std::nullopt},
            {"not a number", u"nan"_s, std::nullopt},
            {"a NUL inside", u"12\u0000 5"_s, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentFor(testCase.typed), testCase.sent);
    }
    // Restored from a copied string, because a later setlocale call may overwrite the text the
    // first one returned.
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
}

// The first load is still unanswered when the second starts, and both calls are recorded in order.
TEST_F(TaxWorldwideViewModelTest, TheExclusionIsAlwaysSent)
{
    auto off = m_model.load();
    m_model.setExcludesForeignEarned(true);
    auto on = m_model.load();
    ASSERT_EQ(m_service->worldwideCalls.size(), 2);
    EXPECT_FALSE(m_service->worldwideCalls[0].exclusion);
    EXPECT_TRUE(m_service->worldwideCalls[1].exclusion);
}

// A 500 keeps the figure of 100 and adds a message, while a 409 carrying no_income removes it, as
// there is then no income behind it.
TEST_F(TaxWorldwideViewModelTest, OnlyNoIncomeTakesTheEstimateAway)
{
    auto first = m_model.load();
    m_service->worldwide.answer(0, taxWorldwideEstimate(u"100"_s));

    auto failing = m_model.load();
    EXPECT_EQ(m_model.estimate(), taxWorldwideEstimate(u"100"_s))
            << "kept while the next load runs";
    m_service->worldwide.fail(1, APIError::serverError(500, std::nullopt));
    EXPECT_EQ(m_model.estimate(), taxWorldwideEstimate(u"100"_s));
    EXPECT_EQ(m_model.errorText(), u"Couldn't work out the estimate. Press Ctrl-R to try again."_s);

    auto noIncome = m_model.load();
    EXPECT_TRUE(m_model.errorText().isEmpty()) << "cleared when a load begins";
    m_service->worldwide.fail(2, APIError::serverError(409, u"no_income"_s));
    EXPECT_EQ(m_model.estimate(), std::nullopt);
    EXPECT_EQ(m_model.errorText(), u"Add your pays first, so there is income to add up."_s);
    EXPECT_FALSE(m_model.isLoading());
}

// Request 1 is answered first and ends the loading state although request 0 is open; the late 100
// is then ignored. In the second round the older request 2 fails, and neither the estimate, the
// error text nor the loading state follows it.
TEST_F(TaxWorldwideViewModelTest, OfOverlappingLoadsOnlyTheNewestCounts)
{
    auto older = m_model.load();
    auto newer = m_model.load();
    m_service->worldwide.answer(1, taxWorldwideEstimate(u"200"_s));
    EXPECT_FALSE(m_model.isLoading());
    m_service->worldwide.answer(0, taxWorldwideEstimate(u"100"_s));
    EXPECT_EQ(m_model.estimate(), taxWorldwideEstimate(u"200"_s));

    auto slowFailure = m_model.load();
    auto fresh = m_model.load();
    m_service->worldwide.fail(2, APIError::serverError(409, std::nullopt));
    EXPECT_TRUE(m_model.isLoading()) << "the newest load still runs";
    EXPECT_EQ(m_model.estimate(), taxWorldwideEstimate(u"200"_s));
    m_service->worldwide.answer(3, taxWorldwideEstimate(u"300"_s));
    EXPECT_EQ(m_model.estimate(), taxWorldwideEstimate(u"300"_s));
    EXPECT_TRUE(m_model.errorText().isEmpty());
}

} // namespace
