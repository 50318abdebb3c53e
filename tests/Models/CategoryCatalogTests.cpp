/*
 * Checks how a category catalogue is decoded from JSON, normalised, searched by value and stored
 * again. Decoding rows pair wire text with an expected catalogue or with the kind and path of a
 * failure, while most of the other tests build catalogues directly from options made by the small
 * helpers. The fallback catalogue links the later tests: it is compared with BudgetCategory first,
 * then supplies the budget options and the expected answer of the fake service.
 */
#include "Models/CategoryCatalog.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "Models/StoredCategoryCatalog.h"
#include "Platform/JsonBody.h"
#include "Shared/BudgetCategory.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

CategoryOption option(const QString &value, const QString &label, qint64 order)
{
    return {value, label, order};
}

// Options in the order given, without normalising them.
QStringList valuesOf(const QList<CategoryOption> &options)
{
    QStringList values;
    for (const CategoryOption &each : options)
        values.append(each.value);
    return values;
}

// Label and order are taken as JSON rather than as text and number, so a row can send the wrong
// type on purpose: nullptr for a label, or "0" in quotes for a place.
nlohmann::json wireOption(const char *value, nlohmann::json label, nlohmann::json order)
{
    return {{"value", value}, {"label", std::move(label)}, {"order", std::move(order)}};
}

TEST(CategoryCatalog, DecodeCases)
{
    using Row = DecodeCase::Row<CategoryCatalog>;
    // One bad option fails the whole catalogue instead of being dropped. The failure path counts
    // options from zero, so the Dining option, second in its list, is reported as
    // categories.[1].order. A missing key, a null and a wrong type are three different kinds of
    // failure.
    const Row rows[] {
            {"options in the order of their places",
             DecodeCase::text({{"categories",
                                {wireOption("Transport", "Transporte", 2),
                                 wireOption("Housing", "Vivienda", 0),
                                 wireOption("Groceries", "Supermercado", 1)}},
                               {"locale", "es"}}),
             CategoryCatalog({option(u"Housing"_s, u"Vivienda"_s, 0),
                              option(u"Groceries"_s, u"Supermercado"_s, 1),
                              option(u"Transport"_s, u"Transporte"_s, 2)})},
            {"an empty list", R"({"categories": []})", CategoryCatalog()},
            {"no categories", R"({})", Failure {Kind::keyNotFound, u"categories"_s}},
            {"an option without its place",
             DecodeCase::text({{"categories",
                                {wireOption("Housing", "Housing", 0),
                                 {{"value", "Dining"}, {"label", "Dining"}}}}}),
             Failure {Kind::keyNotFound, u"categories.[1].order"_s}},
            {"a place as text",
             DecodeCase::text({{"categories", {wireOption("Housing", "Housing", "0")}}}),
             Failure {Kind::typeMismatch, u"categories.[0].order"_s}},
            {"a null label",
             DecodeCase::text({{"categories", {wireOption("Housing", nullptr, 0)}}}),
             Failure {Kind::valueNotFound, u"categories.[0].label"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(CategoryCatalog, NormalisingSortsByPlaceThenValueAndKeepsTheFirstOfEachValue)
{
    struct Case
    {
        const char *name;
        // Sorting comes before removing repeats, which is why Dining at place 1 wins over the
        // Dining listed earlier at place 3. On equal places the listed order decides, so the sort
        // must not swap equal options. In the accented case E plus U+0301 counts as the single
        // letter U+00C9, which lies after F, although a plain E would lie before it; the value
        // itself keeps its two-character spelling.
        QList<CategoryOption> options;
        QList<CategoryOption> normalised;
    };
    const Case cases[] {
            {"equal places sort by value",
             {option(u"Travel"_s, u"Travel"_s, 5), option(u"Dining"_s, u"Dining"_s, 5)},
             {option(u"Dining"_s, u"Dining"_s, 5), option(u"Travel"_s, u"Travel"_s, 5)}},
            {"a repeated value keeps the lower place",
             {option(u"Dining"_s, u"Eating out"_s, 3), option(u"Dining"_s, u"Restaurants"_s, 1)},
             {option(u"Dining"_s, u"Restaurants"_s, 1)}},
            {"on equal places the value listed first",
             {option(u"Dining"_s, u"Eating out"_s, 1), option(u"Dining"_s, u"Restaurants"_s, 1)},
             {option(u"Dining"_s, u"Eating out"_s, 1)}},
            {"values compare composed",
             {option(u"E\u0301pargne"_s, u"Épargne"_s, 0), option(u"Fitness"_s, u"Fitness"_s, 0)},
             {option(u"Fitness"_s, u"Fitness"_s, 0), option(u"E\u0301pargne"_s, u"Épargne"_s, 0)}},
            {"negative places first",
             {option(u"Housing"_s, u"Housing"_s, 0), option(u"Income"_s, u"Income"_s, -1)},
             {option(u"Income"_s, u"Income"_s, -1), option(u"Housing"_s, u"Housing"_s, 0)}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CategoryCatalog(row.options).categories(), row.normalised);
    }
}

TEST(CategoryCatalog, TheFallbackListsTheBudgetCategoriesInEnglish)
{
    const CategoryCatalog &fallback = CategoryCatalog::fallback();
    const QList<BudgetCategory> categories = BudgetCategory::allCases();
    // The loop below indexes the fallback by position, so a list of the wrong length has to end
    // the test here.
    ASSERT_EQ(fallback.categories().size(), 16);
    for (qsizetype index = 0; index < categories.size(); ++index) {
        const QString name = categories[index].rawValue();
        // The raw name is both value and label, and the position in allCases is the place, so
        // reordering BudgetCategory changes the fallback too.
        EXPECT_EQ(fallback.categories()[index], option(name, name, index));
    }
    EXPECT_EQ(fallback.label(u"Groceries"_s), u"Groceries"_s);
    EXPECT_EQ(fallback.label(u"groceries"_s), std::nullopt) << "values compare with case";
    EXPECT_EQ(fallback.label(u"Groceries "_s), std::nullopt);
}

TEST(CategoryCatalog, BudgetOptionsLeaveOutSavingsAndInvestmentsOnly)
{
    QStringList expected;
    for (const BudgetCategory category : BudgetCategory::spendingCases())
        expected.append(category.rawValue());
    EXPECT_EQ(valuesOf(CategoryCatalog::fallback().budgetOptions()), expected);
    EXPECT_EQ(expected.size(), 14);

    // The two spellings of savings differ in case, so they count as separate values and neither is
    // removed as a repeat.
    const CategoryCatalog catalog({option(u"savings"_s, u"Ahorro"_s, 0),
                                   option(u"Savings"_s, u"Ahorro"_s, 1),
                                   option(u"Income"_s, u"Ingresos"_s, 2)});
    EXPECT_EQ(valuesOf(catalog.budgetOptions()), (QStringList {u"savings"_s, u"Income"_s}))
            << "only the exact names are left out; values of no budget category stay";
}

TEST(CategoryCatalog, TheRememberedFormReadsBackAsItWasWritten)
{
    // The place is 2^53 + 1, which a double cannot hold: passing through one would give
    // 9007199254740992 and break the equality. The quotes and the accent test escaping and
    // encoding.
    const StoredCategoryCatalog stored {
            u"es"_s,
            CategoryCatalog({option(u"Housing"_s, u"Vivienda"_s, 0),
                             option(u"Café"_s, u"Café \"Barista\""_s, 9007199254740993)})};
    const QByteArray json = stored.toJson().toJson();
    EXPECT_EQ(Decoder::parse(json).value<StoredCategoryCatalog>(), stored);
}

TEST(CategoryCatalog, TheFakeServiceAnswerDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto catalog
            = Decoder::parse(QByteArray::fromStdString(fake.demo("bank-categories.json").dump()))
                      .value<CategoryCatalog>();
    // Ties the demo file to the fallback, so a change to either one's values, labels or places
    // needs the same change in the other.
    EXPECT_EQ(catalog, CategoryCatalog::fallback());
}

} // namespace
