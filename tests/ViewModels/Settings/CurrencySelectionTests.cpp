/*
 * Tests the currency picker's model over a real CurrencyStore and a fake profile service that
 * answers when the test says so. A pick goes through the selection to the store, which sends the
 * change; pendingCode holds the picked code until the change has ended, and selectedCode prefers
 * it to the stored currency. The fixture first loads the store with AUD, so every test starts from
 * a known currency and has its first update at index 0.
 */
#include "ViewModels/Settings/CurrencySelection.h"

#include "Models/TransactionChanges.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

class CurrencySelectionTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // Each test gets its own shared object, in place before the store's load begins.
        TransactionChanges::setShared(m_changes);
        auto loading = m_store->load();
        // The load must already be started, since only then is there a fetch with index 0 to
        // answer. Running the task afterwards lets the store take in the AUD profile before the
        // test body begins.
        m_service->fetches.answer(0, profileWithDisplayCurrency(u"AUD"_s));
        runTask(std::move(loading));
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<FakeProfileService> m_service = std::make_shared<FakeProfileService>();
    // Built from the service above, as the selection below is built from this store; the order of
    // the members matters.
    std::shared_ptr<CurrencyStore> m_store = CurrencyStore::create(m_service);
    CurrencySelection m_selection {m_store};
};

TEST_F(CurrencySelectionTest, APickWhileAChangeRunsIsDropped)
{
    m_selection.pick(u"USD"_s);
    m_selection.pick(u"EUR"_s);
    EXPECT_EQ(m_selection.pendingCode(), u"USD"_s);
    EXPECT_EQ(m_selection.selectedCode(), u"USD"_s) << "the picker marks the change under way";
    // Only the USD pick was sent. The count is checked again after the answer, as a queued EUR
    // pick would be sent only then.
    ASSERT_EQ(m_service->sentChanges.size(), 1);

    m_service->updates.answer(0, profileWithDisplayCurrency(u"USD"_s));
    ASSERT_TRUE(runUntil([&] { return m_selection.pendingCode().isEmpty(); }));
    EXPECT_EQ(m_store->displayCurrency(), u"USD"_s);
    EXPECT_EQ(m_selection.selectedCode(), u"USD"_s);
    EXPECT_EQ(m_service->sentChanges.size(), 1) << "the dropped pick is not sent afterwards";
}

TEST_F(CurrencySelectionTest, PickingTheShownCurrencyEndsAtOnce)
{
    m_selection.pick(u"AUD"_s);
    EXPECT_TRUE(m_selection.pendingCode().isEmpty());
    // AUD is already the display currency, so nothing is sent and there is nothing to wait for.
    EXPECT_TRUE(m_service->sentChanges.isEmpty());
}

TEST_F(CurrencySelectionTest, AFailedChangeKeepsTheCurrencyAndOffersTheErrorUntilDismissed)
{
    m_selection.pick(u"USD"_s);
    m_service->updates.fail(0);
    ASSERT_TRUE(runUntil([&] { return m_selection.pendingCode().isEmpty(); }));
    EXPECT_EQ(m_selection.selectedCode(), u"AUD"_s);
    EXPECT_EQ(m_store->lastError(), u"Couldn't change your currency. Please try again."_s);

    // Kept as its cause: a language chosen while it shows words it anew, and says so.
    QSignalSpy reworded(m_store.get(), &CurrencyStore::lastErrorChanged);
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(reworded.count(), 1);
    EXPECT_EQ(m_store->lastError(), u"No pudimos cambiar tu divisa. Vuelve a intentarlo."_s);

    m_store->dismissLastError();
    EXPECT_EQ(m_store->lastError(), std::nullopt);
    m_selection.pick(u"NZD"_s);
    EXPECT_EQ(m_selection.pendingCode(), u"NZD"_s) << "a failure leaves the picker usable";
    // The failed USD change was update 0, so this one is update 1.
    m_service->updates.answer(1, profileWithDisplayCurrency(u"NZD"_s));
    ASSERT_TRUE(runUntil([&] { return m_selection.pendingCode().isEmpty(); }));
}

TEST_F(CurrencySelectionTest, TheChangeGoesOnWhenTheScreenGoes)
{
    {
        // Destroyed at the end of the block, before the service has answered. The store must carry
        // the change through alone, which is why the wait below looks at the store's isUpdating.
        CurrencySelection closing(m_store);
        closing.pick(u"USD"_s);
    }
    m_service->updates.answer(0, profileWithDisplayCurrency(u"USD"_s));
    ASSERT_TRUE(runUntil([&] { return !m_store->isUpdating(); }));
    EXPECT_EQ(m_store->displayCurrency(), u"USD"_s);
}

} // namespace
