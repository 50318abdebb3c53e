#include "Models/TransactionFilters.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

namespace {

nlohmann::json json(const JsonBody &body)
{
    return nlohmann::json::parse(body.toJson().toStdString());
}

QList<QueryItem> items(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QList<QueryItem> list;
    for (const auto &[name, value] : pairs)
        list.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    return list;
}

TEST(TransactionFilters, NewFiltersAreInactiveAndQueryNothing)
{
    const TransactionFilters filters;
    EXPECT_FALSE(filters.isActive());
    EXPECT_TRUE(filters.queryItems().isEmpty());
    EXPECT_EQ(json(filters.parameters(true)), R"({"dryRun": true})"_json);
}

TEST(TransactionFilters, BlankSearchAndUnreadableOrNegativeBoundsFilterNothing)
{
    struct Case
    {
        QString search;
        QString minAmount;
        QString maxAmount;
    };
    const Case cases[] {
            {u"   "_s, {}, {}},   {u"\t\u00a0"_s, {}, {}}, {{}, u"abc"_s, {}},    {{}, u"-5"_s, {}},
            {{}, {}, u"12,50"_s}, {{}, {}, u"1e3"_s},      {{}, u"12.5\n"_s, {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(
                QString(testCase.search + u'|' + testCase.minAmount + u'|' + testCase.maxAmount)
                        .toStdString());
        TransactionFilters filters;
        filters.search = testCase.search;
        filters.minAmount = testCase.minAmount;
        filters.maxAmount = testCase.maxAmount;
        EXPECT_FALSE(filters.isActive());
        EXPECT_TRUE(filters.queryItems().isEmpty());
    }
}

TEST(TransactionFilters, TrimmedSearchAndBoundsAreSentInTheirPlainForm)
{
    TransactionFilters filters;
    filters.search = u" Coffee "_s;
    filters.minAmount = u" 12.50 "_s;
    filters.maxAmount = u"\t100.00"_s;
    EXPECT_TRUE(filters.isActive());
    EXPECT_EQ(filters.queryItems(),
              items({{"search", "Coffee"}, {"min_amount", "12.5"}, {"max_amount", "100"}}));
    EXPECT_EQ(
            json(filters.parameters(false)),
            R"({"dryRun": false, "search": "Coffee", "min_amount": "12.5", "max_amount": "100"})"_json);
}

TEST(TransactionFilters, EqualityComparesTextsAsTyped)
{
    TransactionFilters spaced;
    spaced.search = u"Coffee "_s;
    TransactionFilters plain;
    plain.search = u"Coffee"_s;
    EXPECT_NE(spaced, plain);
    EXPECT_EQ(spaced.queryItems(), plain.queryItems());
    plain.search = u"Coffee "_s;
    EXPECT_EQ(spaced, plain);
    plain.tag = TransactionTagRef {u"t1"_s, u"Trips"_s};
    spaced.tag = TransactionTagRef {u"t1"_s, u"Holidays"_s};
    EXPECT_NE(spaced, plain) << "a tag compares by id and name";
}

TEST(TransactionDirection, RawValuesAreExact)
{
    EXPECT_EQ(TransactionDirection::fromRawValue(u"moneyIn"), TransactionDirection::moneyIn);
    EXPECT_FALSE(TransactionDirection::fromRawValue(u"MoneyIn"));
    EXPECT_FALSE(TransactionDirection::fromRawValue(u"credit"));
    EXPECT_EQ(TransactionDirection::allCases().size(), 3);
}

// Days are written in the current zone, with Western digits whatever the locale.
class TransactionFiltersInAnotherZone : public TestSupport::ForeignLocaleAndZoneTest
{
};

TEST_F(TransactionFiltersInAnotherZone, EveryFilterSetGivesTheItemsInOrder)
{
    TransactionFilters filters;
    filters.search = u"A+B & C"_s;
    filters.direction = TransactionDirection::moneyOut;
    filters.category = BudgetCategory::fitness;
    filters.tag = TransactionTagRef {u"tag-1"_s, u"Trips"_s};
    // 20:00 UTC is already the next day in a zone 9:30 ahead.
    filters.fromDate = QDateTime(QDate(2026, 3, 1), QTime(20, 0), QTimeZone::utc());
    filters.toDate = QDateTime(QDate(2026, 3, 31), QTime(1, 0), QTimeZone::utc());
    filters.minAmount = u"10"_s;
    filters.maxAmount = u"20.25"_s;

    EXPECT_EQ(filters.queryItems(),
              items({{"search", "A+B & C"},
                     {"transaction_type", "debit"},
                     {"category", "Fitness & Personal Care"},
                     {"tag", "tag-1"},
                     {"from_date", "2026-03-02"},
                     {"to_date", "2026-03-31"},
                     {"min_amount", "10"},
                     {"max_amount", "20.25"}}));
}

TEST(FormatQueryDay, TheSameInstantIsADifferentDayEitherSideOfMidnight)
{
    const QDateTime instant(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(formatQueryDay(instant, QTimeZone(QByteArrayLiteral("UTC+01:00"))), u"2027-01-01"_s);
    EXPECT_EQ(formatQueryDay(instant, QTimeZone(QByteArrayLiteral("UTC-05:00"))), u"2026-12-31"_s);
    EXPECT_EQ(formatQueryDay(QDateTime(QDate(987, 1, 2), QTime(12, 0), QTimeZone::utc()),
                             QTimeZone::utc()),
              u"0987-01-02"_s);
}

} // namespace
