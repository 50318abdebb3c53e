/*
 * Drives a CurrencyStore through loads, changes and sign-outs over a fake service that holds each
 * request until the test answers or fails it, so a test can act while a request is under way. The
 * usual order is to start the task, settle its request by index, then run the task to its end.
 * Results are read from the store itself, from the currency count in the shared TransactionChanges
 * and from the widget reloads. The fixture makes its store and its TransactionChanges the shared
 * ones, because sign-out is a static call and the store is created with nothing but the service.
 */
#include "Services/CurrencyStore.h"

#include "FakeProfileService.h"
#include "Models/TransactionChanges.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

const QString failureSentence = u"Couldn't change your currency. Please try again."_s;

class CurrencyStoreTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The store is given only the service, so its announcements reach m_changes through this
        // shared instance; without this line the counts below would stay at zero.
        TransactionChanges::setShared(m_changes);
        CurrencyStore::setShared(m_store);
    }

    // Loads the store with the currency, as the settings pane does when it opens.
    void loadWith(const QString &currency)
    {
        // The task runs as far as its fetch before load() returns, so the newest request, at
        // count() - 1, is this load's, however many loads the test made before.
        auto loading = m_store->load();
        m_service->fetches.answer(m_service->fetches.count() - 1,
                                  profileWithDisplayCurrency(currency));
        runTask(std::move(loading));
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_TRUE(m_store->isLoaded());
    }

    // Starts a change; the answer is the test's.
    QCoro::Task<bool> startUpdate(const QString &code)
    {
        auto updating = m_store->update(code);
        // The flag must be up as soon as update() returns, before an answer. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(m_store->isUpdating());
        return updating;
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    // Must be declared before m_store, whose initialiser uses it.
    std::shared_ptr<FakeProfileService> m_service = std::make_shared<FakeProfileService>();
    std::shared_ptr<CurrencyStore> m_store = CurrencyStore::create(m_service);
};

TEST_F(CurrencyStoreTest, ALoadTakesTheProfilesCurrencyAndAnnouncesNothing)
{
    EXPECT_EQ(m_store->displayCurrency(), u"AUD"_s);
    EXPECT_FALSE(m_store->isLoaded());

    struct Case
    {
        const char *name;
        std::optional<QString> currency;
        QString shown;
    };
    const Case cases[] {
            {"a currency", u"NZD"_s, u"NZD"_s},
            {"no currency", std::nullopt, u"AUD"_s},
            {"a code the store does not list", u"JPY"_s, u"JPY"_s},
    };
    // The rows run on one store without a reset, so each starts from the one before: the second
    // must go from NZD back to AUD, which shows that a missing currency means the default and not
    // the last one seen.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        auto loading = m_store->load();
        m_service->fetches.answer(m_service->fetches.count() - 1,
                                  profileWithDisplayCurrency(row.currency));
        runTask(std::move(loading));
        EXPECT_EQ(m_store->displayCurrency(), row.shown);
        EXPECT_TRUE(m_store->isLoaded());
    }
    EXPECT_EQ(m_service->fetches.count(), 3) << "every load asks the service";
    // The shown currency went from AUD to NZD, back to AUD and on to JPY, yet none of it counts as
    // a change: a load only learns what the service already had.
    EXPECT_EQ(m_changes->currencyChangedCount(), 0);
    EXPECT_EQ(m_store->changeCount(), 0);
    EXPECT_EQ(m_widgets.reloads.load(), 0);
}

// A failed load is silent. It ends without an error text, which is kept for failed changes, and
// the store stays unloaded.
TEST_F(CurrencyStoreTest, AFailedLoadChangesNothing)
{
    auto loading = m_store->load();
    m_service->fetches.fail(0);
    runTask(std::move(loading));
    EXPECT_EQ(m_store->displayCurrency(), u"AUD"_s);
    EXPECT_FALSE(m_store->isLoaded());
    EXPECT_EQ(m_store->lastError(), std::nullopt);
}

TEST_F(CurrencyStoreTest, ChoosingTheCurrentCurrencySendsNothingOnceLoaded)
{
    // AUD is also what an unloaded store shows by default, so a match with it proves nothing and
    // the request must go out.
    auto unloaded = startUpdate(u"AUD"_s);
    ASSERT_EQ(m_service->updates.count(), 1) << "an unloaded store does not know the currency";
    m_service->updates.answer(0, profileWithDisplayCurrency(u"AUD"_s));
    EXPECT_TRUE(runTask(std::move(unloaded)));

    // The answered change has told the store its currency, so no load is needed before the
    // shortcut applies. No answer is prepared here: the task can end only because it sends
    // nothing.
    EXPECT_TRUE(runTask(m_store->update(u"AUD"_s)));
    EXPECT_EQ(m_service->updates.count(), 1);
    EXPECT_FALSE(m_store->isUpdating());
}

TEST_F(CurrencyStoreTest, AnAppliedChangeShowsTheAnsweredCurrencyAndAnnouncesItOnce)
{
    loadWith(u"AUD"_s);
    // Fails first so that there is an error for the next attempt to keep and then clear. The
    // failed request has index 0, the one that succeeds index 1.
    auto failing = startUpdate(u"USD"_s);
    m_service->updates.fail(0);
    ASSERT_FALSE(runTask(std::move(failing)));
    QSignalSpy announced(m_changes.get(), &TransactionChanges::currencyChangedCountChanged);

    auto updating = startUpdate(u"USD"_s);
    EXPECT_EQ(m_service->sentChanges.back(), ProfileChanges {.displayCurrency = u"USD"_s});
    EXPECT_EQ(m_store->lastError(), failureSentence) << "a new attempt does not clear the error";
    // Answers EUR to a request for USD, so that the two can be told apart in what the store shows.
    m_service->updates.answer(1, profileWithDisplayCurrency(u"EUR"_s));

    EXPECT_TRUE(runTask(std::move(updating)));
    EXPECT_EQ(m_store->displayCurrency(), u"EUR"_s) << "the service's answer, not the request";
    EXPECT_EQ(m_store->lastError(), std::nullopt);
    EXPECT_FALSE(m_store->isUpdating());
    // Two attempts but one count: the failed one adds to neither counter and reloads no widget.
    EXPECT_EQ(m_store->changeCount(), 1);
    EXPECT_EQ(m_changes->currencyChangedCount(), 1);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(m_widgets.reloads.load(), 1);
}

TEST_F(CurrencyStoreTest, AFailedChangeKeepsTheChoiceAndSaysSo)
{
    loadWith(u"NZD"_s);
    auto updating = startUpdate(u"GBP"_s);
    m_service->updates.fail(0);

    EXPECT_FALSE(runTask(std::move(updating)));
    EXPECT_EQ(m_store->displayCurrency(), u"NZD"_s);
    EXPECT_EQ(m_store->lastError(), failureSentence);
    EXPECT_FALSE(m_store->isUpdating());
    EXPECT_EQ(m_changes->currencyChangedCount(), 0);
    EXPECT_EQ(m_widgets.reloads.load(), 0);
}

TEST_F(CurrencyStoreTest, AnAnswerOvertakenByAChangeOrASignOutIsDropped)
{
    struct Case
    {
        const char *name;
        // Runs while the request is under way.
        std::function<void()> overtake;
        // Chooses the queue the late request waits in: updates when true, fetches when false.
        bool isUpdate;
        bool fails;
        QString shown;
        bool loaded;
    };
    // Runs a whole change while the row's own request still waits. That request may be in the same
    // queue, so the change answers the newest entry. The store is read through this at the time of
    // the call, which gives the current row's store.
    const auto applyChange = [this] {
        auto changing = m_store->update(u"SGD"_s);
        m_service->updates.answer(m_service->updates.count() - 1,
                                  profileWithDisplayCurrency(u"SGD"_s));
        EXPECT_TRUE(runTask(std::move(changing)));
    };
    const auto signOut = [] {
        CurrencyStore::clearForSignOut();
    };
    const Case cases[] {
            {"a load after an applied change", applyChange, false, false, u"SGD"_s, true},
            {"a load after sign-out", signOut, false, false, u"AUD"_s, false},
            {"a change after another applied change", applyChange, true, false, u"SGD"_s, true},
            {"a change after sign-out", signOut, true, false, u"AUD"_s, false},
            {"a failed change after sign-out", signOut, true, true, u"AUD"_s, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a new store, but the service and its queues carry on, so indexes keep
        // growing from row to row.
        m_store = CurrencyStore::create(m_service);
        CurrencyStore::setShared(m_store);
        loadWith(u"CAD"_s);
        TestSupport::PendingAnswers<UserProfile> &answers
                = row.isUpdate ? m_service->updates : m_service->fetches;
        // Taken before the request starts, this is the index it will get. In the first row
        // loadWith used fetch 0, so late is 1. In the third, the first row's change used update 0,
        // so late is 1 again and the overtaking change gets 2.
        const int late = answers.count();
        std::optional<QCoro::Task<bool>> updating;
        std::optional<QCoro::Task<>> loading;
        if (row.isUpdate)
            updating = m_store->update(u"GBP"_s);
        else
            loading = m_store->load();

        row.overtake();
        // Read after the overtaking step, since an applied change announces itself once; only what
        // the late answer adds is being tested.
        const int announcements = m_changes->currencyChangedCount();
        const int widgetReloads = m_widgets.reloads.load();
        if (row.fails)
            answers.fail(late);
        else
            answers.answer(late, profileWithDisplayCurrency(u"GBP"_s));
        // An overtaken change returns false even when the service accepted it. CAD was loaded, SGD
        // overtakes and GBP comes late, so the currency shown tells which answer won.
        if (updating)
            EXPECT_FALSE(runTask(std::move(*updating)));
        else
            runTask(std::move(*loading));

        EXPECT_EQ(m_store->displayCurrency(), row.shown);
        EXPECT_EQ(m_store->isLoaded(), row.loaded);
        // Holds for the failing row too: a failure that arrives after sign-out must not put an
        // error into the cleared store.
        EXPECT_EQ(m_store->lastError(), std::nullopt);
        EXPECT_FALSE(m_store->isUpdating());
        EXPECT_EQ(m_changes->currencyChangedCount(), announcements);
        EXPECT_EQ(m_widgets.reloads.load(), widgetReloads);
    }
}

TEST_F(CurrencyStoreTest, SignOutReturnsToTheDefaultWithoutAnnouncingIt)
{
    loadWith(u"USD"_s);
    // Leaves an error behind, so that sign-out has one to clear.
    auto failing = startUpdate(u"GBP"_s);
    m_service->updates.fail(0);
    ASSERT_FALSE(runTask(std::move(failing)));
    auto updating = startUpdate(u"EUR"_s);
    const qint64 changeCount = m_store->changeCount();

    CurrencyStore::clearForSignOut();

    EXPECT_EQ(m_store->displayCurrency(), u"AUD"_s);
    EXPECT_FALSE(m_store->isLoaded());
    EXPECT_EQ(m_store->lastError(), std::nullopt);
    // The store's own count rises with a sign-out although the shared count and the widgets stay
    // still, so the two counters are not interchangeable.
    EXPECT_EQ(m_store->changeCount(), changeCount + 1);
    EXPECT_TRUE(m_store->isUpdating()) << "the change under way still ends by itself";
    EXPECT_EQ(m_changes->currencyChangedCount(), 0);
    EXPECT_EQ(m_widgets.reloads.load(), 0);

    // The service accepts EUR, but the answer belongs to the session that ended: the change
    // returns false and only the updating flag is settled.
    m_service->updates.answer(1, profileWithDisplayCurrency(u"EUR"_s));
    EXPECT_FALSE(runTask(std::move(updating)));
    EXPECT_FALSE(m_store->isUpdating());
}

TEST_F(CurrencyStoreTest, TheOfferedCurrenciesAreNamedInTheLanguageOfTheMoment)
{
    const QStringList codes {u"AUD"_s, u"USD"_s, u"NZD"_s, u"GBP"_s, u"EUR"_s, u"CAD"_s, u"SGD"_s};
    struct Case
    {
        const char *choice;
        QStringList names;
    };
    const Case cases[] {
            {"en",
             {u"Australian Dollar"_s, u"US Dollar"_s, u"New Zealand Dollar"_s, u"British Pound"_s,
              u"Euro"_s, u"Canadian Dollar"_s, u"Singapore Dollar"_s}},
            {"es",
             {u"Dólar australiano"_s, u"Dólar estadounidense"_s, u"Dólar neozelandés"_s,
              u"Libra esterlina"_s, u"Euro"_s, u"Dólar canadiense"_s, u"Dólar de Singapur"_s}},
    };
    // The list is asked for again after each switch of language, so names fixed at first use would
    // fail the second row. The codes keep one order in both languages; they are not sorted by
    // name.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.choice);
        storeChoice(QString::fromLatin1(row.choice));
        QStringList offeredCodes;
        QStringList offeredNames;
        for (const CurrencyStore::SupportedCurrency &currency :
             CurrencyStore::supportedCurrencies()) {
            offeredCodes.append(currency.code);
            offeredNames.append(currency.name);
        }
        EXPECT_EQ(offeredCodes, codes);
        EXPECT_EQ(offeredNames, row.names);
    }
}

} // namespace
