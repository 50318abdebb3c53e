/*
 * Checks how the filters of the transaction list are turned into a request, and how the same
 * filters are applied to transactions already held. TransactionFilters keeps the texts as typed;
 * its query items and parameters carry the trimmed, plain forms. PreparedTransactionFilter takes
 * those filters with a time zone and tests one transaction, or returns the passing positions of a
 * whole list. The results depend on the application's language and on the process's time zone, so
 * several tests set these through a fixture or a scoped object before they read a bound or a day.
 */
#include "Networking/Requests/TransactionFilters.h"

#include "Models/FilterableTransactions.h"
#include "Models/PreparedTransactionFilter.h"
#include "Models/Transaction.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedTimeZone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

namespace {

// Parsing the written text makes the comparison one of values, whatever the order of the keys.
nlohmann::json transactionFiltersJson(const JsonBody &body)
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
    // The request body carries dryRun even without a filter, while the query stays empty.
    EXPECT_EQ(transactionFiltersJson(filters.parameters(true)), R"({"dryRun": true})"_json);
}

// The bounds are read as the user types them, in the locale of the application's language.
class TransactionFiltersTyped : public LanguageTest
{
};

TEST_F(TransactionFiltersTyped, BlankSearchAndUnreadableOrNegativeBoundsFilterNothing)
{
    struct Case
    {
        QString search;
        QString minAmount;
        QString maxAmount;
    };
    // Blanks include the tab and the no-break space. No row names a session, so the amounts are
    // read in the language the fixture starts with, where "12,50" and "1,2.5" are not figures
    // because their commas do not separate groups of three.
    const Case cases[] {
            {u"   "_s, {}, {}},
            {u"\t\u00a0"_s, {}, {}},
            {{}, u"abc"_s, {}},
            {{}, u"-5"_s, {}},
            {{}, {}, u"12,50"_s},
            {{}, {}, u"1,2.5"_s},
            // A lower bound above the upper one: a range no transaction falls in.
            {{}, u"30"_s, u"20"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(
                QString(testCase.search + u'|' + testCase.minAmount + u'|' + testCase.maxAmount)
                        .toStdString());
        TransactionFilters filters;
        filters.search = testCase.search;
        filters.minAmount = testCase.minAmount;
        filters.maxAmount = testCase.maxAmount;
        // An inactive filter and an empty query go together: a bound that is dropped must not
        // leave the filter marked as in use.
        EXPECT_FALSE(filters.isActive());
        EXPECT_TRUE(filters.queryItems().isEmpty());
    }
}

// What is sent is the figure in the service's plain form whatever the user's separators; a bound
// that does not read filters nothing.
TEST_F(TransactionFiltersTyped, ReadsABoundInEnglishOrSpanishAsTyped)
{
    // An empty sent means that the text is no usable bound. In Spanish the dot groups thousands,
    // so "1.250" is 1250, yet "12.5" cannot be a group and reads as 12.5. In English "12,50" is
    // refused rather than taken for 1250. A bound of 0 is a real bound and is sent.
    const struct
    {
        const char *session;
        QString typed;
        std::optional<QString> sent;
    } cases[] = {
            {"en-US", u"12.50"_s, u"12.5"_s},   {"en-US", u"1,250.75"_s, u"1250.75"_s},
            {"en-US", u" 20 \n"_s, u"20"_s},    {"en-US", u"1e3"_s, u"1000"_s},
            {"en-US", u"0"_s, u"0"_s},          {"en-US", u"12,50"_s, std::nullopt},
            {"en-US", u"-5"_s, std::nullopt},   {"en-US", u"$12"_s, std::nullopt},
            {"es-ES", u"12,50"_s, u"12.5"_s},   {"es-ES", u"1.250,75"_s, u"1250.75"_s},
            {"es-ES", u"1.250"_s, u"1250"_s},   {"es-ES", u"12.5"_s, u"12.5"_s},
            {"es-ES", u"-5,5"_s, std::nullopt}, {"es-ES", u"1.25,5"_s, std::nullopt},
            {"es-ES", u"doce"_s, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.session) + " " + testCase.typed.toStdString());
        // The language has to be set before the filters are asked, because the text is read in the
        // locale that applies at that time.
        useSession(QString::fromLatin1(testCase.session));
        TransactionFilters filters;
        filters.minAmount = testCase.typed;
        // Checked next to the query so that the two cannot disagree about whether a bound reads.
        EXPECT_EQ(filters.isActive(), testCase.sent.has_value());
        const QList<QueryItem> sent = testCase.sent
                ? QList<QueryItem> {{u"min_amount"_s, *testCase.sent}}
                : QList<QueryItem> {};
        EXPECT_EQ(filters.queryItems(), sent);
    }
}

TEST(TransactionFilters, TrimmedSearchAndBoundsAreSentInTheirPlainForm)
{
    TransactionFilters filters;
    filters.search = u" Coffee "_s;
    filters.minAmount = u" 12.50 "_s;
    filters.maxAmount = u"\t100.00"_s;
    EXPECT_TRUE(filters.isActive());
    // Amounts lose blanks and trailing zeros: " 12.50 " becomes 12.5 and 100.00 becomes 100.
    EXPECT_EQ(filters.queryItems(),
              items({{"search", "Coffee"}, {"min_amount", "12.5"}, {"max_amount", "100"}}));
    // The body uses the same names as the query and keeps the amounts as text, not as JSON
    // numbers.
    EXPECT_EQ(
            transactionFiltersJson(filters.parameters(false)),
            R"({"dryRun": false, "search": "Coffee", "min_amount": "12.5", "max_amount": "100"})"_json);
}

TEST(TransactionFilters, EqualityComparesTextsAsTyped)
{
    TransactionFilters spaced;
    spaced.search = u"Coffee "_s;
    TransactionFilters plain;
    plain.search = u"Coffee"_s;
    // Equality looks at the typed text with its trailing blank, although both filters ask the
    // service for the same thing. Equal queries therefore do not imply equal filters.
    EXPECT_NE(spaced, plain);
    EXPECT_EQ(spaced.queryItems(), plain.queryItems());
    plain.search = u"Coffee "_s;
    EXPECT_EQ(spaced, plain);
    plain.tag = TransactionTagRef {u"t1"_s, u"Trips"_s};
    // The id is the same and the name is not, which is enough to make the filters differ, even
    // though matching and the query use the id alone.
    spaced.tag = TransactionTagRef {u"t1"_s, u"Holidays"_s};
    EXPECT_NE(spaced, plain) << "a tag compares by id and name";
}

TEST(TransactionDirection, RawValuesAreExact)
{
    // Case matters, and the service's own word "credit" is not a raw value; it belongs to the
    // query and to the transaction's type.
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
    // The items hold the text unescaped, so the plus sign and the ampersand must come back exactly
    // as they went in.
    filters.search = u"A+B & C"_s;
    // Direction, category and tag go out under the service's terms: money out as "debit", the
    // category by its full name, and the tag by its id without its name.
    filters.direction = TransactionDirection::moneyOut;
    filters.category = BudgetCategory::fitness;
    filters.tag = TransactionTagRef {u"tag-1"_s, u"Trips"_s};
    // 20:00 UTC is already the next day in a zone 9:30 ahead.
    filters.fromDate = QDateTime(QDate(2026, 3, 1), QTime(20, 0), QTimeZone::utc());
    // At 01:00 UTC it is later the same morning in that zone, so this day stays the 31st while the
    // one above moves forward.
    filters.toDate = QDateTime(QDate(2026, 3, 31), QTime(1, 0), QTimeZone::utc());
    filters.minAmount = u"10"_s;
    filters.maxAmount = u"20.25"_s;

    // The lists are compared in order, so moving an item in the query fails here even if the
    // content is the same.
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
    // One hour ahead it is 00:30 on 1 January of the next year; five hours behind it is 18:30 on
    // the 31st. The day comes from the zone passed in, not from the UTC zone that the instant was
    // built with.
    const QDateTime instant(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(formatQueryDay(instant, QTimeZone(QByteArrayLiteral("UTC+01:00"))), u"2027-01-01"_s);
    EXPECT_EQ(formatQueryDay(instant, QTimeZone(QByteArrayLiteral("UTC-05:00"))), u"2026-12-31"_s);
    // A year below 1000 is padded to four digits.
    EXPECT_EQ(formatQueryDay(QDateTime(QDate(987, 1, 2), QTime(12, 0), QTimeZone::utc()),
                             QTimeZone::utc()),
              u"0987-01-02"_s);
}

// The transaction that the match tests start from. Its amount of 15.00 lies between the bounds of
// 10 and 20 used below, it has no original amount, and the merchant and the description share no
// words, so a search hit can be traced to one of them.
Transaction coffee()
{
    return {.id = u"tx-1"_s,
            .transactionDate = u"2026-03-10T23:30:00Z"_s,
            .amount = u"15.00"_s,
            .transactionType = u"debit"_s,
            .description = u"CARD PURCHASE 4821"_s,
            .merchantName = u"BLUE COFFEE CO"_s,
            .category = u"Dining"_s,
            .isIncome = false,
            .tags = QList<TransactionTagRef> {{u"tag-1"_s, u"Trips"_s}}};
}

TEST(TransactionFiltersMatch, EachFilterTestsItsOwnMember)
{
    using FiltersEdit = std::function<void(TransactionFilters &)>;
    using TransactionEdit = std::function<void(Transaction &)>;
    // A case edits empty filters and a fresh copy of the sample transaction, so a row states just
    // what makes it special.
    struct Case
    {
        const char *name;
        FiltersEdit filters;
        TransactionEdit transaction;
        bool matches;
    };
    // The do-nothing edits stand for the side of a case that stays as it is.
    const FiltersEdit none = [](TransactionFilters &) {
    };
    const TransactionEdit unchanged = [](Transaction &) {
    };
    // The returned lambda keeps the pointer, not a copy of the text, so it has to be given text
    // that outlives the case, as string literals do.
    const auto search = [](const char *words) {
        return [words](TransactionFilters &f) {
            f.search = QString::fromUtf8(words);
        };
    };
    const auto direction = [](TransactionDirection value) {
        return [value](TransactionFilters &f) {
            f.direction = value;
        };
    };
    const auto type = [](const char *text) {
        return [text](Transaction &t) {
            t.transactionType = QString::fromUtf8(text);
        };
    };
    const auto category = [](BudgetCategory value) {
        return [value](TransactionFilters &f) {
            f.category = value;
        };
    };
    // The name is deliberately not the one the sample transaction carries, so a match can come
    // from the id alone.
    const auto tag = [](const char *id) {
        return [id](TransactionFilters &f) {
            f.tag = TransactionTagRef {QString::fromUtf8(id), u"Holidays"_s};
        };
    };
    const auto tenToTwenty = [](TransactionFilters &f) {
        f.minAmount = u"10"_s;
        f.maxAmount = u"20"_s;
    };
    const auto amount = [](const char *text) {
        return [text](Transaction &t) {
            t.amount = QString::fromUtf8(text);
        };
    };
    // Three kinds of missing data behave differently. A transaction without a category fails a
    // category filter and one with an empty tag list fails a tag filter, but one with no tag list
    // at all passes it. Amounts are held to the plain form: " 12.5" fails under a bound because of
    // its leading blank, although a typed bound may have blanks around it. An amount of -15 is
    // compared with its sign, so it is below 10.
    const Case cases[] {
            {"no filters, whatever the date and amount say", none,
             [](Transaction &t) {
                 // Neither the date nor the amount can be read, which does no harm as long as no
                 // filter needs them.
                 t.transactionDate = u"yesterday"_s;
                 t.amount = u"n/a"_s;
                 t.merchantName = std::nullopt;
             },
             true},
            {"a search trimmed and in any case", search(" Coffee "), unchanged, true},
            {"a search of blanks", search(" \t "), unchanged, true},
            {"a search found in the description only", search("purchase 48"), unchanged, true},
            {"a search found nowhere", search("tea"), unchanged, false},
            {"a search without merchant or description", search("coffee"),
             [](Transaction &t) {
                 // With both texts gone there is nothing to search in, so a search that is not
                 // blank cannot match.
                 t.merchantName = std::nullopt;
                 t.description = std::nullopt;
             },
             false},
            {"money in for credit", direction(TransactionDirection::moneyIn), type("credit"), true},
            {"money in for Credit", direction(TransactionDirection::moneyIn), type("Credit"),
             false},
            {"money in for debit", direction(TransactionDirection::moneyIn), unchanged, false},
            {"money out for debit", direction(TransactionDirection::moneyOut), unchanged, true},
            {"money out for a refund", direction(TransactionDirection::moneyOut), type("refund"),
             false},
            {"the transaction's category", category(BudgetCategory::dining), unchanged, true},
            {"another category", category(BudgetCategory::groceries), unchanged, false},
            {"a category filter without a category", category(BudgetCategory::dining),
             [](Transaction &t) { t.category = std::nullopt; }, false},
            {"a category compared exactly", category(BudgetCategory::dining),
             [](Transaction &t) { t.category = u"dining"_s; }, false},
            {"a carried tag, by id whatever its name", tag("tag-1"), unchanged, true},
            {"a tag not carried", tag("tag-2"), unchanged, false},
            {"a tag filter without any tag list", tag("tag-1"),
             [](Transaction &t) { t.tags = std::nullopt; }, true},
            {"a tag filter with an empty tag list", tag("tag-1"),
             [](Transaction &t) { t.tags = QList<TransactionTagRef> {}; }, false},
            {"the lower bound itself", tenToTwenty, amount("10"), true},
            {"the upper bound itself", tenToTwenty, amount("20.00"), true},
            {"above the upper bound", tenToTwenty, amount("20.01"), false},
            {"below the lower bound", tenToTwenty, amount("9.99"), false},
            {"a negative amount keeps its sign", tenToTwenty, amount("-15"), false},
            {"the original amount before the amount", tenToTwenty,
             [](Transaction &t) {
                 // 30 is out of bounds and 15 is within them, so the case passes only if the
                 // original amount is the one compared.
                 t.amount = u"30"_s;
                 t.originalAmount = u"15"_s;
             },
             true},
            {"an original amount out of bounds", tenToTwenty,
             [](Transaction &t) { t.originalAmount = u"30"_s; }, false},
            {"an unreadable amount between bounds", tenToTwenty, amount("12,5"), false},
            {"an unreadable amount under one bound",
             [](TransactionFilters &f) { f.maxAmount = u"100"_s; }, amount(" 12.5"), false},
            {"an unreadable amount under bounds that do not read",
             [](TransactionFilters &f) {
                 // Neither text gives a bound, so the amount is not looked at and its being
                 // unreadable does not matter.
                 f.minAmount = u"abc"_s;
                 f.maxAmount = u"-5"_s;
             },
             amount("12,5"), true},
            {"bounds the wrong way round, which filter nothing",
             [](TransactionFilters &f) {
                 // The pair is dropped as a whole: 100 passes although it is above the 20 given as
                 // the upper bound.
                 f.minAmount = u"30"_s;
                 f.maxAmount = u"20"_s;
             },
             amount("100"), true},
            {"equal bounds, one amount",
             [](TransactionFilters &f) {
                 // The bounds compare as numbers, so "15" and "15.00" are the same figure and,
                 // both ends being included, leave a range of exactly one amount.
                 f.minAmount = u"15"_s;
                 f.maxAmount = u"15.00"_s;
             },
             amount("15"), true},
            {"a date that does not read under a date bound",
             [](TransactionFilters &f) {
                 // The bound is long before the sample's date, so a failure comes from the
                 // transaction's date being unreadable and not from the day.
                 f.fromDate = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
             },
             [](Transaction &t) { t.transactionDate = u"10/03/2026"_s; }, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TransactionFilters filters;
        testCase.filters(filters);
        // Taken anew for each case, since the edit changes it in place.
        Transaction transaction = coffee();
        testCase.transaction(transaction);
        EXPECT_EQ(PreparedTransactionFilter(filters, QTimeZone::utc()).matches(transaction),
                  testCase.matches);
    }
}

TEST(TransactionFiltersMatch, DateBoundsAreWholeDaysWhereTheZoneBeginsThemBothIncluded)
{
    // 9:30 ahead of UTC, the 11th of March runs from 14:30 UTC on the 10th. A transaction dated
    // by its calendar day alone is read in the process's zone, which is the filter's here.
    const TestSupport::ScopedTimeZone darwin("Australia/Darwin");
    const QTimeZone adelaide(9 * 3600 + 30 * 60);
    TransactionFilters sameDay;
    // Noon is chosen to show that the time of day plays no part: the bound covers the whole day
    // that holds this instant.
    sameDay.fromDate = QDateTime(QDate(2026, 3, 11), QTime(12, 0), adelaide);
    sameDay.toDate = sameDay.fromDate;
    // The one-sided filters tell which end of the day a wrong result comes from.
    TransactionFilters fromOnly;
    fromOnly.fromDate = sameDay.fromDate;
    TransactionFilters toOnly;
    toOnly.toDate = sameDay.fromDate;

    struct Case
    {
        const char *date;
        bool onTheDay;
        bool onOrAfter;
        bool onOrBefore;
    };
    // In the filter's zone the first instant is 23:59:59.999 on the 10th and the second is
    // midnight on the 11th. The third, written with its own offset of 10:30, is 23:30:00.5 UTC on
    // the 10th and so 09:00:00.5 on the 11th. The last two are 23:59:59 on the 11th and midnight
    // on the 12th, so the day ends just before the latter.
    const Case cases[] {
            {"2026-03-10T14:29:59.999Z", false, false, true},
            {"2026-03-10T14:30:00Z", true, true, true},
            {"2026-03-11T10:00:00.5+10:30", true, true, true},
            {"2026-03-11", true, true, true},
            {"2026-03-11T14:29:59Z", true, true, true},
            {"2026-03-11T14:30:00Z", false, true, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.date);
        Transaction transaction = coffee();
        transaction.transactionDate = QString::fromLatin1(testCase.date);
        EXPECT_EQ(PreparedTransactionFilter(sameDay, adelaide).matches(transaction),
                  testCase.onTheDay);
        EXPECT_EQ(PreparedTransactionFilter(fromOnly, adelaide).matches(transaction),
                  testCase.onOrAfter);
        EXPECT_EQ(PreparedTransactionFilter(toOnly, adelaide).matches(transaction),
                  testCase.onOrBefore);
    }

    Transaction lateOnTheTenthInUtc = coffee();
    lateOnTheTenthInUtc.transactionDate = u"2026-03-10T23:30:00Z"_s;
    // 23:30 UTC is 09:00 on the 11th at 9:30 ahead. With UTC as the filter's zone the bound still
    // falls on the 11th, since noon there is 02:30 UTC, but the transaction is now dated the 10th.
    EXPECT_TRUE(PreparedTransactionFilter(sameDay, adelaide).matches(lateOnTheTenthInUtc));
    EXPECT_FALSE(PreparedTransactionFilter(sameDay, QTimeZone::utc()).matches(lateOnTheTenthInUtc))
            << "in UTC it is still the 10th";
}

// The rule over a list, as the transaction screen runs it: the search lower-cases the texts as
// the query is lower-cased (accents and other letters kept as they are, no folding of ß or a
// final sigma), the amounts compare as decimals, and days begin where the user's zone begins them
// on either side of a change to and from summer time.
class PreparedTransactionFilterInAnotherZone : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    static QList<Transaction> transactions()
    {
        // A null pointer means that the member stays unset on the transaction, which is not the
        // same as an empty text.
        struct Row
        {
            const char *id;
            const char16_t *merchantName;
            const char16_t *description;
            const char *date;
            const char *amount;
            const char *originalAmount;
        };
        // In the zone's time: summer time starts at 02:00 on 5 October 2025 (16:30 UTC on the
        // 4th) and ends at 03:00 on 5 April 2026 (16:30 UTC on the 4th).
        const Row rows[] {
                // 23:59:59 on 4 October.
                {"cafe", u"Café Névé", u"CARD 1001", "2025-10-04T14:29:59Z", "4.50", nullptr},
                // 00:00 on 5 October; the accents as combining marks.
                {"cafe-decomposed", u"Cafe\u0301 Ne\u0301ve\u0301", nullptr, "2025-10-04T14:30:00Z",
                 "10", nullptr},
                // 23:59:59 on 5 October, in summer time.
                {"istanbul", u"\u0130STANBUL KEBAB", nullptr, "2025-10-05T13:29:59Z", "20.50",
                 nullptr},
                // 00:00 on 6 October.
                {"taverna", u"\u039F\u0394\u039F\u03A3 TAVERNA", nullptr, "2025-10-05T13:30:00Z",
                 "20.51", nullptr},
                // 23:59:59 on 4 April.
                {"strasse", u"KAFFEEHAUS STRASSE", u"Kaffeehaus 12", "2026-04-04T13:29:59Z", "-15",
                 nullptr},
                // 00:00 on 5 April, in summer time; a Kelvin sign for the K.
                {"kelvin", nullptr, u"\u212A-MART", "2026-04-04T13:30:00Z", "30", "15"},
                // 23:59:59 on 5 April, in standard time again; a letter beyond the basic plane.
                {"deseret", u"\U00010400 BOOKS", nullptr, "2026-04-05T14:29:59Z", "12,5", nullptr},
                {"unread-date", u"BLUE COFFEE CO", nullptr, "05/10/2025", "10", nullptr},
                // 00:00 on 6 April.
                {"night", u"Night Owl", nullptr, "2026-04-05T14:30:00Z", "0", nullptr},
        };
        QList<Transaction> list;
        for (const Row &row : rows) {
            Transaction transaction {.id = QString::fromLatin1(row.id),
                                     .transactionDate = QString::fromLatin1(row.date),
                                     .amount = QString::fromLatin1(row.amount),
                                     .transactionType = u"debit"_s};
            // Tested first because converting a null pointer would leave an empty text in the
            // optional and not an unset one.
            if (row.merchantName)
                transaction.merchantName = QString::fromUtf16(row.merchantName);
            if (row.description)
                transaction.description = QString::fromUtf16(row.description);
            // Set for the Kelvin row alone, whose amount of 30 is out of the tested bounds while
            // its original amount of 15 is within them.
            if (row.originalAmount)
                transaction.originalAmount = QString::fromLatin1(row.originalAmount);
            list.append(transaction);
        }
        return list;
    }

    // Midday of the day in the zone, written in UTC.
    static QDateTime day(int year, int month, int dayOfMonth)
    {
        // 01:30 UTC is 11:00 in the zone's standard time and 12:00 in its summer time, so the
        // calendar day is the one asked for on both sides of a change.
        return QDateTime(QDate(year, month, dayOfMonth), QTime(1, 30), QTimeZone::utc());
    }
};

TEST_F(PreparedTransactionFilterInAnotherZone, PassesWhatTheRulePassesForATableOfQueries)
{
    const auto search = [](const char16_t *words) {
        return [words](TransactionFilters &f) {
            f.search = QString::fromUtf16(words);
        };
    };
    // An empty text stands for no bound. Between 10 and 20.50 the row at 20.50 passes and the one
    // at 20.51 does not. With 20 as the upper bound alone, 0 and -15 pass as well, but "12,5"
    // still fails because it cannot be compared.
    const auto bounds = [](const char *lower, const char *upper) {
        return [lower, upper](TransactionFilters &f) {
            f.minAmount = QString::fromLatin1(lower);
            f.maxAmount = QString::fromLatin1(upper);
        };
    };
    // 5 October runs from 14:30 UTC on the 4th to 13:30 UTC on the 5th, which is 23 hours, and 5
    // April runs from 13:30 UTC to 14:30 UTC a day later, which is 25. A filter that added 24
    // hours to the start of a day would let "taverna" into the first and drop "deseret" from the
    // second.
    const auto days = [](std::optional<QDateTime> from, std::optional<QDateTime> to) {
        return [from, to](TransactionFilters &f) {
            f.fromDate = from;
            f.toDate = to;
        };
    };
    struct Case
    {
        const char *name;
        std::function<void(TransactionFilters &)> filters;
        QStringList passing;
    };
    // In the order of the rows, which is the order in which the passing ids are collected. It is
    // the expected result where the filter drops out, for blanks or for bounds that do not read.
    const QStringList everyId {u"cafe"_s,    u"cafe-decomposed"_s, u"istanbul"_s,
                               u"taverna"_s, u"strasse"_s,         u"kelvin"_s,
                               u"deseret"_s, u"unread-date"_s,     u"night"_s};
    // The row with the unread date passes searches and amounts on its merits but is missing from
    // all the date cases, including the open-ended ones, because its day cannot be known.
    const Case cases[] {
            {"capitals with an accent", search(u"CAFÉ"), {u"cafe"_s}},
            {"no accent finds only the combining marks' base letters",
             search(u"cafe"),
             {u"cafe-decomposed"_s}},
            {"accented letters inside", search(u"névé"), {u"cafe"_s}},
            {"a capital I with a dot above lower-cases to two letters",
             search(u"\u0130stanbul"),
             {u"istanbul"_s}},
            {"a plain i misses the dot above", search(u"istanbul"), {}},
            {"after the dotted capital", search(u"kebab"), {u"istanbul"_s}},
            {"Greek capitals", search(u"\u039F\u0394\u039F\u03A3"), {u"taverna"_s}},
            {"a final sigma is not folded", search(u"\u03BF\u03B4\u03BF\u03C2"), {}},
            {"ss is not sharp s", search(u"straße"), {}},
            {"capitals and small letters", search(u"strasse"), {u"strasse"_s}},
            {"a Kelvin sign lower-cases to k", search(u"k-mart"), {u"kelvin"_s}},
            {"a small letter beyond the basic plane", search(u"\U00010428 b"), {u"deseret"_s}},
            {"a capital letter beyond the basic plane", search(u"\U00010400"), {u"deseret"_s}},
            {"in the merchant or else the description", search(u" card 10 "), {u"cafe"_s}},
            {"blanks", search(u" \t "), everyId},
            {"both bounds, trimmed, both included",
             bounds("10", " 20.50 "),
             {u"cafe-decomposed"_s, u"istanbul"_s, u"kelvin"_s, u"unread-date"_s}},
            {"an upper bound alone; a negative amount is below it",
             bounds("", "20"),
             {u"cafe"_s, u"cafe-decomposed"_s, u"strasse"_s, u"kelvin"_s, u"unread-date"_s,
              u"night"_s}},
            {"bounds that do not read", bounds("-1", "abc"), everyId},
            {"the day summer time starts",
             days(day(2025, 10, 5), day(2025, 10, 5)),
             {u"cafe-decomposed"_s, u"istanbul"_s}},
            {"the day summer time ends",
             days(day(2026, 4, 5), day(2026, 4, 5)),
             {u"kelvin"_s, u"deseret"_s}},
            {"from the day summer time starts",
             days(day(2025, 10, 5), std::nullopt),
             {u"cafe-decomposed"_s, u"istanbul"_s, u"taverna"_s, u"strasse"_s, u"kelvin"_s,
              u"deseret"_s, u"night"_s}},
            {"up to the day before summer time ends",
             days(std::nullopt, day(2026, 4, 4)),
             {u"cafe"_s, u"cafe-decomposed"_s, u"istanbul"_s, u"taverna"_s, u"strasse"_s}},
    };
    // One prepared list serves all the queries, so a query that altered it would spoil the results
    // of those after it.
    const FilterableTransactions list(transactions());
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TransactionFilters filters;
        testCase.filters(filters);
        // The system zone is the one the fixture has put in place, and the instants in the rows
        // were chosen for it.
        PreparedTransactionFilter prepared(filters, QTimeZone::systemTimeZone());
        QStringList passing;
        // The positions index the transactions held by this same list, and reading the ids through
        // them keeps the expected results legible.
        for (const qsizetype position : prepared.passingPositions(list))
            passing.append(list.transactions()[position].id);
        // Compared in order, so the positions must also come back in the order of the list.
        EXPECT_EQ(passing, testCase.passing);
    }
}

// Every letter of the basic plane lower-cases in the search as QString::toLower() lower-cases it
// in a whole text.
TEST(PreparedTransactionFilter, ASearchForATextLowerCasedFindsItWhateverItsLetters)
{
    Transaction transaction {.id = u"tx"_s,
                             .transactionDate = u"2026-03-10T23:30:00Z"_s,
                             .amount = u"1"_s,
                             .transactionType = u"debit"_s};
    // Collected instead of reported one by one, so a failure shows the whole set of letters
    // concerned in a single message.
    QStringList missed;
    // The counter is wider than 16 bits because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t unit = 0x80; unit <= 0xFFFF; ++unit) {
        // Half of a surrogate pair is not a letter by itself; letters beyond the basic plane are
        // covered in the table of queries above.
        if (QChar::isSurrogate(unit))
            continue;
        // The letter stands between others so that trimming the search cannot remove it when it is
        // a kind of blank. It also shows a lower-casing that changes the length: U+0130 turns four
        // units of text into five.
        const QString text = u"Ab"_s + QChar(unit) + u"Z"_s;
        transaction.merchantName = text;
        TransactionFilters filters;
        // The search is given in lower case and the merchant name is not, so the match depends on
        // the filter lower-casing the name in the same way as toLower does for the whole text.
        filters.search = text.toLower();
        if (!PreparedTransactionFilter(filters, QTimeZone::utc()).matches(transaction))
            missed.append(QString::number(uint(unit), 16));
    }
    // Comparing with an empty list prints the code points that were missed, in hexadecimal.
    EXPECT_EQ(missed, QStringList());
}

} // namespace
