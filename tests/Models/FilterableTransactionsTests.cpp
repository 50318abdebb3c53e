#include "Models/FilterableTransactions.h"

#include "Models/PreparedTransactionFilter.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A list prepared once and passed over with one filter set after another, as the transaction
// screen does while the user types. A list's texts lie end to end, so a search must not find
// words that run from a merchant name into its description or from one transaction into the
// next; types, categories and tag ids become codes of the list, so equal texts in different
// members must not stand for one another.
TEST(FilterableTransactions, APassOverAListPassesWhatTheRulePassesForEachTransaction)
{
    const auto transaction
            = [](const char *id, std::optional<QString> merchantName,
                 std::optional<QString> description, const char *type,
                 std::optional<QString> category, std::optional<QList<TransactionTagRef>> tags) {
                  return Transaction {.id = QString::fromLatin1(id),
                                      .transactionDate = u"2026-03-10T23:30:00Z"_s,
                                      .amount = u"15"_s,
                                      .transactionType = QString::fromLatin1(type),
                                      .description = std::move(description),
                                      .merchantName = std::move(merchantName),
                                      .category = std::move(category),
                                      .tags = std::move(tags)};
              };
    const TransactionTagRef trips {u"tag-1"_s, u"Trips"_s};
    const TransactionTagRef work {u"tag-2"_s, u"Work"_s};
    const FilterableTransactions list({
            transaction("owl", u"Night Owl"_s, u"CARD 1001"_s, "debit", u"Dining"_s, QList {trips}),
            transaction("card", std::nullopt, u"owl card"_s, "credit", std::nullopt, std::nullopt),
            // A type that is another transaction's category, and a category that is a type.
            transaction("room", u"Dining Room"_s, std::nullopt, "Dining", u"debit"_s,
                        QList<TransactionTagRef> {}),
            transaction("nights", u"Blue Coffee"_s, u"1001 Nights"_s, "debit", u"Dining"_s,
                        QList {work, trips}),
    });

    const auto search = [](const char *words) {
        return [words](TransactionFilters &f) {
            f.search = QString::fromUtf8(words);
        };
    };
    const auto tag = [](const char *id) {
        return [id](TransactionFilters &f) {
            f.tag = TransactionTagRef {QString::fromLatin1(id), u"Holidays"_s};
        };
    };
    struct Case
    {
        const char *name;
        std::function<void(TransactionFilters &)> filters;
        QStringList passing;
    };
    const Case cases[] {
            {"none", [](TransactionFilters &) {}, {u"owl"_s, u"card"_s, u"room"_s, u"nights"_s}},
            {"in a merchant name, then in a description", search("OWL"), {u"owl"_s, u"card"_s}},
            {"in descriptions only", search("1001"), {u"owl"_s, u"nights"_s}},
            {"not from a merchant name into its description", search("owlcard"), {}},
            {"not from a description into the next transaction's texts", search("1001owl"), {}},
            {"not across an absent description", search("roomblue"), {}},
            {"not from a merchant name into the same transaction's description",
             search("coffee1001"),
             {}},
            {"money out is the type debit, not a category",
             [](TransactionFilters &f) { f.direction = TransactionDirection::moneyOut; },
             {u"owl"_s, u"nights"_s}},
            {"money in",
             [](TransactionFilters &f) { f.direction = TransactionDirection::moneyIn; },
             {u"card"_s}},
            {"a category is not a type",
             [](TransactionFilters &f) { f.category = BudgetCategory::dining; },
             {u"owl"_s, u"nights"_s}},
            {"a category no transaction has",
             [](TransactionFilters &f) { f.category = BudgetCategory::groceries; },
             {}},
            {"a tag among others", tag("tag-1"), {u"owl"_s, u"card"_s, u"nights"_s}},
            {"a tag no transaction carries passes only those without a tag list",
             tag("tag-9"),
             {u"card"_s}},
            {"a search with other filters",
             [](TransactionFilters &f) {
                 f.search = u"o"_s;
                 f.direction = TransactionDirection::moneyOut;
                 f.tag = TransactionTagRef {u"tag-2"_s, u"Work"_s};
             },
             {u"nights"_s}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TransactionFilters filters;
        testCase.filters(filters);
        QStringList passing;
        for (const qsizetype row :
             PreparedTransactionFilter(filters, QTimeZone::utc()).passingPositions(list))
            passing.append(list.transactions()[row].id);
        EXPECT_EQ(passing, testCase.passing);
    }
}

// Every short text of a few letters, an absent one among them, as merchant names and
// descriptions side by side, searched for every short query of those letters: the pass over the
// list finds exactly what lower-casing each text on its own and looking in it finds. Capital
// letters, a letter that lower-cases into two units and blanks make matches begin, end and run
// across the edges between texts.
TEST(FilterableTransactions, ASearchFindsWhatLowerCasingEachTextFinds)
{
    const QStringList letters {u"a"_s, u"B"_s, u"\u0130"_s, u" "_s};
    QList<std::optional<QString>> texts {std::nullopt, QString()};
    for (qsizetype index = 1; index < texts.size() && texts.size() < 86; ++index) {
        for (const QString &letter : letters)
            texts.append(texts[index].value_or(QString()) + letter);
    }
    QList<Transaction> rows;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        rows.append({.id = QString::number(index),
                     .transactionDate = u"2026-03-10T23:30:00Z"_s,
                     .amount = u"1"_s,
                     .transactionType = u"debit"_s,
                     .description = texts[(index * 7 + 3) % texts.size()],
                     .merchantName = texts[index]});
    }
    const FilterableTransactions list(rows);

    QStringList queries {QString()};
    for (qsizetype index = 0; index < queries.size() && queries.size() < 156; ++index) {
        for (const QString &letter : {u"a"_s, u"b"_s, u"i"_s, u"\u0307"_s, u" "_s})
            queries.append(queries[index] + letter);
    }
    const auto contains = [](const std::optional<QString> &text, const QString &query) {
        return text && text->toLower().contains(query);
    };
    for (const QString &query : queries) {
        SCOPED_TRACE(query.toStdString());
        TransactionFilters filters;
        filters.search = query;
        const QString lowerCasedQuery = filters.trimmedSearch().toLower();
        QList<qsizetype> expected;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (lowerCasedQuery.isEmpty() || contains(rows[row].merchantName, lowerCasedQuery)
                || contains(rows[row].description, lowerCasedQuery))
                expected.append(row);
        }
        EXPECT_EQ(PreparedTransactionFilter(filters, QTimeZone::utc()).passingPositions(list),
                  expected);
    }
}

TEST(FilterableTransactions, AnEmptyListPassesNothing)
{
    TransactionFilters filters;
    EXPECT_TRUE(PreparedTransactionFilter(filters, QTimeZone::utc())
                        .passingPositions(FilterableTransactions())
                        .isEmpty());
    filters.search = u"coffee"_s;
    EXPECT_TRUE(PreparedTransactionFilter(filters, QTimeZone::utc())
                        .passingPositions(FilterableTransactions())
                        .isEmpty());
}

} // namespace
