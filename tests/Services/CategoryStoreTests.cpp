/*
 * Exercises CategoryStore, which holds the category catalogue for the current language, remembers
 * it in the preferences and publishes its names to a shared table. The fake service leaves each
 * fetch open until the test answers or fails it by number, so a language change or a sign-out can
 * be placed between a request and its answer. The tests then compare four places: the store's
 * catalogue, the listed names, the stored entry and the change signal or counter. Because
 * preferences, names and the shared store are static, the fixture cleans up after each test.
 */
#include "Services/CategoryStore.h"

#include "Models/StoredCategoryCatalog.h"
#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Platform/UserDefaults.h"
#include "Services/CategoryServicing.h"
#include "Services/PendingAnswers.h"
#include "Shared/CategoryName.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// The tests write and read the stored entry directly under this key, so it has to equal the one
// the store uses.
const QString categoryStoredKey = u"categoryCatalog"_s;

// Answers are addressed by the order of the fetches: answer(0, …) finishes the first, fail(1) the
// second. Their count therefore also tells how many requests the store has made.
class FakeCategoryService : public CategoryServicing
{
public:
    QCoro::Task<CategoryCatalog> fetchCategories(Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<CategoryCatalog> answers;
};

// Listed out of step with the position numbers on purpose for comparison as a whole; the names
// differ from the fallback's, so a test can tell which catalogue is showing.
CategoryCatalog spanishCatalog()
{
    return CategoryCatalog({{u"Groceries"_s, u"Supermercado"_s, 1},
                            {u"Housing"_s, u"Vivienda"_s, 0},
                            {u"Dining"_s, u"Restaurantes"_s, 2}});
}

CategoryCatalog englishCatalog()
{
    return CategoryCatalog({{u"Housing"_s, u"Home"_s, 0}, {u"Groceries"_s, u"Food shopping"_s, 1}});
}

// The standard preferences, the language choice and the listed-names table are the test's own.
class CategoryStoreTest : public LanguageTest
{
protected:
    // The names table is shared by the whole process, so it is emptied before the base tears down
    // its own state.
    void TearDown() override
    {
        CategoryName::ListedNames::shared()->replace({});
        LanguageTest::TearDown();
    }

    // The store gets a callback for the language, not a copy, so changing m_languageCode
    // afterwards is seen by a store that already exists.
    std::shared_ptr<CategoryStore> makeStore()
    {
        return CategoryStore::create(
                {m_service, UserDefaults::standard(), [this] { return m_languageCode; }, true});
    }

    // Returns void because ASSERT_TRUE needs that. A failure here leaves this helper only, not the
    // test that called it.
    static void remember(const QString &languageCode, const CategoryCatalog &catalog)
    {
        ASSERT_TRUE(UserDefaults::standard()->set(
                categoryStoredKey,
                StoredCategoryCatalog {languageCode, catalog}.toJson().toJson()));
    }

    // Empty when nothing is stored under the key, which is how a test sees that an answer was not
    // remembered.
    static std::optional<StoredCategoryCatalog> remembered()
    {
        const std::optional<QByteArray> data = UserDefaults::standard()->data(categoryStoredKey);
        if (!data)
            return std::nullopt;
        return Decoder::parse(*data).value<StoredCategoryCatalog>();
    }

    static std::optional<QString> listedName(const QString &value)
    {
        return CategoryName::ListedNames::shared()->name(value);
    }

    std::shared_ptr<FakeCategoryService> m_service = std::make_shared<FakeCategoryService>();
    QString m_languageCode = u"es"_s;
};

TEST_F(CategoryStoreTest, StartsOnTheCatalogueRememberedForTheCurrentLanguageOnly)
{
    struct Case
    {
        const char *name;
        const char *rememberedFor;
        const char *currentLanguage;
        bool startsOnRemembered;
    };
    // The last row guards against matching by prefix: es-419 is Spanish too, yet a catalogue
    // remembered for es is not used for it.
    const Case cases[] {
            {"remembered for the current language", "es", "es", true},
            {"remembered for another language", "es", "en", false},
            {"codes compare exactly", "es", "es-419", false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Overwrites what the previous row stored, so the rows do not depend on each other.
        remember(QString::fromLatin1(row.rememberedFor), spanishCatalog());
        m_languageCode = QString::fromLatin1(row.currentLanguage);

        const auto store = makeStore();

        EXPECT_EQ(store->catalog(),
                  row.startsOnRemembered ? spanishCatalog() : CategoryCatalog::fallback());
        EXPECT_EQ(listedName(u"Groceries"_s),
                  row.startsOnRemembered ? u"Supermercado"_s : u"Groceries"_s);
        EXPECT_TRUE(remembered()) << "a catalogue for another language stays remembered";
        EXPECT_EQ(m_service->answers.count(), 0) << "creation sends nothing";
    }
}

TEST_F(CategoryStoreTest, RememberedDataThatDoesNotDecodeIsPassedOverAndKept)
{
    // Valid JSON with the language but no catalogue, so it parses and then fails to decode.
    ASSERT_TRUE(UserDefaults::standard()->set(categoryStoredKey,
                                              QByteArray(R"({"languageCode": "es"})")));
    const auto store = makeStore();
    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback());
    EXPECT_EQ(UserDefaults::standard()->data(categoryStoredKey),
              QByteArray(R"({"languageCode": "es"})"));
}

TEST_F(CategoryStoreTest, AnAnswerIsShownPublishedAndRememberedForTheLanguageItWasAskedIn)
{
    const auto store = makeStore();
    QSignalSpy changes(store.get(), &CategoryStore::catalogChanged);

    // The language is fixed when the fetch starts. The answer below arrives after the switch and
    // must still be stored under es.
    auto fetching = store->fetchCategories();
    m_languageCode = u"en"_s; // a code read later must not relabel the answer
    m_service->answers.answer(0, spanishCatalog());
    runTask(std::move(fetching));

    EXPECT_EQ(store->catalog(), spanishCatalog());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(listedName(u"Dining"_s), u"Restaurantes"_s);
    EXPECT_EQ(listedName(u"Travel"_s), std::nullopt) << "the fallback's names are replaced";
    const auto stored = remembered();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->languageCode, u"es"_s);
    EXPECT_EQ(stored->catalog, spanishCatalog());

    // The second fetch is number 1. An equal catalogue must not raise the signal again, or
    // listeners would redraw for nothing.
    auto again = store->fetchCategories();
    m_service->answers.answer(1, spanishCatalog());
    runTask(std::move(again));
    EXPECT_EQ(changes.count(), 1) << "the same catalogue again is no change";
}

TEST_F(CategoryStoreTest, AnEmptyAnswerOrAFailureLeavesTheCatalogueAndWhatIsRemembered)
{
    remember(u"es"_s, spanishCatalog());
    const auto store = makeStore();
    const QByteArray storedBefore = *UserDefaults::standard()->data(categoryStoredKey);
    QSignalSpy changes(store.get(), &CategoryStore::catalogChanged);

    auto emptyAnswer = store->fetchCategories();
    m_service->answers.answer(0, CategoryCatalog());
    runTask(std::move(emptyAnswer));
    auto failure = store->fetchCategories();
    // The failure must stay inside the store: an exception coming out of runTask would fail the
    // test.
    m_service->answers.fail(1);
    runTask(std::move(failure));

    EXPECT_EQ(store->catalog(), spanishCatalog());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(UserDefaults::standard()->data(categoryStoredKey), storedBefore);
}

TEST_F(CategoryStoreTest, ALanguageChangeDuringAFetchDropsItsAnswer)
{
    m_languageCode = u"en"_s;
    const auto store = makeStore();
    auto englishFetch = store->fetchCategories();

    // The English request is still open at this point, so its answer arrives when the store
    // already works in Spanish.
    m_languageCode = u"es"_s;
    auto languageChange = store->languageDidChange();
    EXPECT_EQ(store->changeCount(), 1);
    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback()) << "nothing remembered for es";
    ASSERT_EQ(m_service->answers.count(), 2) << "the language change fetches at once";

    // The late answer must change neither the catalogue nor the preferences; otherwise English
    // names would show under Spanish.
    m_service->answers.answer(0, englishCatalog());
    runTask(std::move(englishFetch));
    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback());
    EXPECT_FALSE(remembered());

    m_service->answers.answer(1, spanishCatalog());
    runTask(std::move(languageChange));
    EXPECT_EQ(store->catalog(), spanishCatalog());
    EXPECT_EQ(remembered()->languageCode, u"es"_s);
}

TEST_F(CategoryStoreTest, SwitchingBackToARememberedLanguageShowsItsCatalogueAtOnce)
{
    const auto store = makeStore();
    auto spanishFetch = store->fetchCategories();
    m_service->answers.answer(0, spanishCatalog());
    runTask(std::move(spanishFetch));

    m_languageCode = u"en"_s;
    auto toEnglish = store->languageDidChange();
    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback());
    // Both languages share one stored entry, so a successful English fetch would replace the
    // Spanish one. Failing it keeps the entry that the switch back relies on.
    m_service->answers.fail(1);
    runTask(std::move(toEnglish));

    m_languageCode = u"es"_s;
    auto toSpanish = store->languageDidChange();
    EXPECT_EQ(store->catalog(), spanishCatalog()) << "before the service answers";
    m_service->answers.fail(2);
    runTask(std::move(toSpanish));
}

TEST_F(CategoryStoreTest, SignOutReturnsToTheFallbackForgetsTheCatalogueAndDropsAFetch)
{
    const auto store = makeStore();
    // The sign-out call is static and reaches the store through this shared pointer.
    CategoryStore::setShared(store);
    auto first = store->fetchCategories();
    m_service->answers.answer(0, spanishCatalog());
    runTask(std::move(first));
    // Left open across the sign-out, so that its answer comes back to a store that has already
    // been reset.
    auto inFlight = store->fetchCategories();

    CategoryStore::clearForSignOut();

    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback());
    EXPECT_EQ(listedName(u"Groceries"_s), u"Groceries"_s);
    EXPECT_FALSE(UserDefaults::standard()->contains(categoryStoredKey));
    EXPECT_EQ(store->changeCount(), 1);
    m_service->answers.answer(1, spanishCatalog());
    runTask(std::move(inFlight));
    EXPECT_EQ(store->catalog(), CategoryCatalog::fallback()) << "the answer came too late";
    EXPECT_FALSE(UserDefaults::standard()->contains(categoryStoredKey));
}

TEST_F(CategoryStoreTest, SignOutOnAnotherThreadForgetsAtOnceAndResetsOnTheMainThread)
{
    const auto store = makeStore();
    CategoryStore::setShared(store);
    auto fetching = store->fetchCategories();
    m_service->answers.answer(0, spanishCatalog());
    runTask(std::move(fetching));

    std::unique_ptr<QThread> signOut(QThread::create([] { CategoryStore::clearForSignOut(); }));
    signOut->start();
    // Waiting blocks the main thread without running its event loop, so the reset meant for that
    // thread cannot have happened yet. This makes the check for the old catalogue below reliable;
    // runUntil then lets the reset through.
    signOut->wait();

    EXPECT_FALSE(UserDefaults::standard()->contains(categoryStoredKey))
            << "removed on the calling thread";
    EXPECT_EQ(store->catalog(), spanishCatalog()) << "the store changes on the main thread";
    EXPECT_TRUE(
            TestSupport::runUntil([&] { return store->catalog() == CategoryCatalog::fallback(); }));
    EXPECT_EQ(store->changeCount(), 1);
}

TEST_F(CategoryStoreTest, BudgetCategoriesAreTheValuesThatNameOneInCatalogueOrder)
{
    // Coffee names no budget category, and lower-case travel does not match because case counts.
    // Groceries at 0 and Savings at 2 remain, ordered by position and not by their place in this
    // list.
    remember(u"es"_s,
             CategoryCatalog({{u"Savings"_s, u"Ahorro"_s, 2},
                              {u"Coffee"_s, u"Café"_s, 1},
                              {u"Groceries"_s, u"Supermercado"_s, 0},
                              {u"travel"_s, u"Viajes"_s, 3}}));
    const auto store = makeStore();
    EXPECT_EQ(store->budgetCategories(),
              (QList<BudgetCategory> {BudgetCategory::groceries, BudgetCategory::savings}));
}

TEST_F(CategoryStoreTest, TheApplicationLanguageCodeIsTheLanguageOfTheChosenTag)
{
    struct Case
    {
        const char *choice;
        const char *sessionLanguage;
        const char *code;
    };
    // A known choice wins over the session language; "system" and an unknown choice both follow
    // the session. The region is dropped, so es-419 and es-MX both give es.
    const Case cases[] {
            {"es", "en-US", "es"},
            {"en", "es-419", "en"},
            {"system", "es-419", "es"},
            {"system", "en-AU", "en"},
            {"an unknown choice", "es-MX", "es"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(std::string(row.choice) + " in " + row.sessionLanguage);
        storeChoice(QString::fromUtf8(row.choice));
        useSession(QString::fromLatin1(row.sessionLanguage));
        EXPECT_EQ(CategoryStore::appLanguageCode(), QString::fromLatin1(row.code));
    }
}

} // namespace
