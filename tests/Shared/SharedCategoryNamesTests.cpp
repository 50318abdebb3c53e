/*
 * Checks how the application's category names reach the widget host through shared preferences.
 * Publishing writes the application's table to the suite, at once and again whenever the table is
 * replaced; following fills the host's table from the suite and keeps it up to date. Changes cross
 * between two instances of the suite, so the tests wait for them with runUntil before comparing.
 */
#include "Shared/SharedCategoryNames.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using CategoryName::ListedNames;

namespace {

constexpr auto suiteName = "PELFIN.app.pelfin.Pelfin";

// The application's side and the widget host's, each with its own instance of the suite, as two
// processes have.
class SharedCategoryNamesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(preferences.isValid());
        appSuite = UserDefaults::open(QString::fromLatin1(suiteName));
        hostSuite = UserDefaults::open(QString::fromLatin1(suiteName));
        ASSERT_TRUE(appSuite && hostSuite);
    }

    // Declared first and so destroyed last: the suites are closed while the preferences they were
    // opened in still exist.
    TestSupport::ScopedPreferences preferences;
    std::unique_ptr<UserDefaults> appSuite;
    std::unique_ptr<UserDefaults> hostSuite;
    std::shared_ptr<ListedNames> appNames = std::make_shared<ListedNames>();
    std::shared_ptr<ListedNames> hostNames = std::make_shared<ListedNames>();
};

TEST_F(SharedCategoryNamesTest, TheHostNamesCategoriesAsTheApplicationDoesInEachLanguage)
{
    appNames->replace({{u"Groceries"_s, u"Groceries"_s}});
    SharedCategoryNames::publish(appNames, *appSuite);
    // What is already stored is read before this returns, so the next line needs no waiting.
    SharedCategoryNames::follow(hostNames, *hostSuite);
    EXPECT_EQ(hostNames->name(u"Groceries"_s), u"Groceries"_s) << "what was there at the start";

    // The application changes language and publishes the catalogue it then shows.
    appNames->replace({{u"Groceries"_s, u"Supermercado"_s}, {u"Dining"_s, u"Restaurantes"_s}});
    // "Dining" is only in the second table, so its arrival shows that the new table is in place
    // and "Groceries" can be compared at once.
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return hostNames->name(u"Dining"_s) == u"Restaurantes"_s; }));
    EXPECT_EQ(hostNames->name(u"Groceries"_s), u"Supermercado"_s);
    EXPECT_EQ(hostNames->displayName(u"Transport"_s, std::nullopt), u"Transport"_s)
            << "a value the catalogue does not list";

    // The stored table is the application's to write: the host keeps only its text entries.
    ASSERT_TRUE(appSuite->set(SharedCategoryNames::defaultsKey,
                              QVariantMap {{u"Groceries"_s, u"Supermercado"_s}, {u"Dining"_s, 4}}));
    // The number 4 is no text, so "Dining" vanishes from the host's table while "Groceries" beside
    // it stays.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !hostNames->name(u"Dining"_s); }));
    EXPECT_EQ(hostNames->name(u"Groceries"_s), u"Supermercado"_s);
}

TEST_F(SharedCategoryNamesTest, NothingStoredListsNothing)
{
    ASSERT_TRUE(appSuite->set(SharedCategoryNames::defaultsKey, u"Supermercado"_s));
    EXPECT_TRUE(SharedCategoryNames::stored(*hostSuite).isEmpty()) << "not a dictionary";
    appSuite->remove(SharedCategoryNames::defaultsKey);
    SharedCategoryNames::follow(hostNames, *hostSuite);
    // Still zero: following a key with nothing stored must not count as a new table.
    EXPECT_EQ(hostNames->revision(), 0u);
    EXPECT_EQ(hostNames->name(u"Groceries"_s), std::nullopt);
}

} // namespace
