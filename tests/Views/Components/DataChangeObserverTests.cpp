/*
 * Announces changes on a TransactionChanges object and checks which handlers of a QML
 * DataChangeObserver run in answer. The fixture installs a new object as the shared one before a
 * test loads its screen; the screen's handlers append words to a list, which the tests read back
 * as a property. Handlers wait for the next frame, so a test announces, calls settle() and only
 * then reads what ran. Changes made before the screen loads, or while it is out of the window,
 * must leave no trace.
 */
#include "TestSupport/QtPrinters.h"
#include "Views/ViewHarness.h"

#include "Models/RecategoriseResponse.h"
#include "Models/TransactionChanges.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Only the id varies, so a test can tell by it which announcement reached the update handler.
Transaction transaction(const QString &id)
{
    return {.id = id,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

// A screen that handles every signal of one observer watching "tx-1", and the replacement of two
// more observers that watch another id and the same letters in other case. `calls` lists what
// ran, in order; `updates` the transactions handed to the update handler.
const QByteArray dataChangeObserverScreen = R"(
    import QtQuick
    import Pelfin
    Item {
        property var calls: []
        property var updates: []
        function note(what) { calls = calls.concat([what]) }
        DataChangeObserver {
            transactionId: "tx-1"
            onTransactionUpdated: (transaction) => {
                note("update")
                updates = updates.concat([transaction])
            }
            onTransactionsStale: note("stale")
            onTransactionReplaced: note("replaced tx-1")
            onCategoriesChanged: note("categories")
            onCurrencyChanged: note("currency")
            onTagTotalsStale: note("tag totals")
            onSharedBudgetsStale: note("shared budgets")
        }
        DataChangeObserver {
            transactionId: "tx-2"
            onTransactionReplaced: note("replaced tx-2")
        }
        DataChangeObserver {
            transactionId: "TX-1"
            onTransactionReplaced: note("replaced TX-1")
        }
    })";

class DataChangeObserverTest : public ::testing::Test
{
protected:
    // Comes before the screen is loaded, so the observers created with it meet this test's object
    // and no counts left by another test.
    void SetUp() override { TransactionChanges::setShared(m_changes); }

    // Needs m_screen set: each test loads the screen itself and asserts on it before reading.
    QStringList calls() const { return m_screen->property("calls").toStringList(); }
    QStringList updatedIds() const
    {
        // A value that held no Transaction would come out of value() default-made, without the id
        // expected, and the comparison would fail.
        QStringList ids;
        for (const QVariant &update : m_screen->property("updates").toList())
            ids.append(update.value<Transaction>().id);
        return ids;
    }
    // Empties the lists but not the counters in m_changes, so one loaded screen can serve several
    // cases in turn.
    void forget()
    {
        m_screen->setProperty("calls", QVariantList());
        m_screen->setProperty("updates", QVariantList());
    }

    // Declared before m_view and so destroyed after it: the fixture's hold on the object outlasts
    // the view.
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    TestSupport::ViewHarness m_view;
    QQuickItem *m_screen = nullptr;
};

TEST_F(DataChangeObserverTest, FiresOnceForThreeChangesBetweenTwoRendersAndNotAtFirstAppearance)
{
    // Moves the counters before any observer exists. The observer must take the values it finds as
    // its starting point, not as news.
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s})
        m_changes->publishTagChange(transaction(id));
    m_screen = m_view.loadSource(dataChangeObserverScreen);
    ASSERT_TRUE(m_screen);
    m_view.settle();
    EXPECT_EQ(calls(), QStringList());

    // Three announcements with no frame between them make one run of each handler, and the update
    // handler gets the last transaction, "f".
    for (const QString &id : {u"d"_s, u"e"_s, u"f"_s})
        m_changes->publishTagChange(transaction(id));
    EXPECT_EQ(calls(), QStringList()) << "nothing runs before the next frame";
    m_view.settle();
    EXPECT_EQ(calls(), (QStringList {u"update"_s, u"tag totals"_s}));
    EXPECT_EQ(updatedIds(), QStringList {u"f"_s});

    m_view.settle();
    EXPECT_EQ(calls(), (QStringList {u"update"_s, u"tag totals"_s}))
            << "a frame alone runs nothing";
}

// What each announcement, or run of announcements between two frames, runs on a shown screen.
TEST_F(DataChangeObserverTest, EachAnnouncementRunsTheHandlersOfTheCountersItMoves)
{
    // Leaves otherTransactionsUpdated at its default. The 3 in the next response is what adds
    // "stale" and "shared budgets" to the handlers expected.
    const RecategoriseResponse alone {.transaction = transaction(u"tx-1"_s)};
    const RecategoriseResponse reachingFurther {.transaction = transaction(u"tx-1"_s),
                                                .otherTransactionsUpdated = 3};
    const struct
    {
        // No case expects "replaced TX-1": ids are matched with regard to case, and replacing
        // "tx-1" must not wake that observer.
        const char *name;
        std::function<void(TransactionChanges &)> announce;
        QStringList calls;
    } cases[] {
            {"a recategorisation of one transaction",
             [&](TransactionChanges &c) { c.publishRecategorise(alone); },
             {u"update"_s, u"categories"_s}},
            {"a recategorisation that changed others too",
             [&](TransactionChanges &c) { c.publishRecategorise(reachingFurther); },
             {u"update"_s, u"stale"_s, u"categories"_s, u"shared budgets"_s}},
            {"lists marked stale",
             [](TransactionChanges &c) { c.setListsStaleCount(c.listsStaleCount() + 1); },
             {u"stale"_s}},
            {"a shared-budget link",
             [](TransactionChanges &c) { c.publishSharedBudgetChange(transaction(u"tx-9"_s)); },
             {u"update"_s, u"shared budgets"_s}},
            {"the watched transaction replaced",
             [](TransactionChanges &c) { c.publishReplaced(u"tx-1"_s); },
             {u"stale"_s, u"replaced tx-1"_s, u"categories"_s}},
            {"another transaction replaced",
             [](TransactionChanges &c) { c.publishReplaced(u"tx-2"_s); },
             {u"stale"_s, u"replaced tx-2"_s, u"categories"_s}},
            {"the watched transaction, then another, replaced between two frames",
             [](TransactionChanges &c) {
                 // Only the last id replaced before the frame is matched, so the observer of
                 // "tx-1" stays silent, while "stale" and "categories" still run once.
                 c.publishReplaced(u"tx-1"_s);
                 c.publishReplaced(u"tx-2"_s);
             },
             {u"stale"_s, u"replaced tx-2"_s, u"categories"_s}},
            {"the currency changed twice between two frames",
             [](TransactionChanges &c) {
                 // The count moves by two, but the handler runs once: what matters is that it
                 // differs, not by how much.
                 c.setCurrencyChangedCount(c.currencyChangedCount() + 1);
                 c.setCurrencyChangedCount(c.currencyChangedCount() + 1);
             },
             {u"currency"_s}},
    };
    // Loaded once for all the cases, so the counters carry over from one to the next. That is why
    // the announcements add to the present count instead of setting a fixed one.
    m_screen = m_view.loadSource(dataChangeObserverScreen);
    ASSERT_TRUE(m_screen);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        c.announce(*m_changes);
        m_view.settle();
        // Both lists are sorted because the order among handlers is not checked here. Repeats
        // survive sorting, so a handler that ran twice still fails the case.
        QStringList sorted = calls();
        sorted.sort();
        QStringList expected = c.calls;
        expected.sort();
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(DataChangeObserverTest, WhatWasAnnouncedWhileOutOfTheWindowIsNotReplayed)
{
    m_screen = m_view.loadSource(dataChangeObserverScreen);
    ASSERT_TRUE(m_screen);

    // Without a parent item the screen leaves the window, but the object and its observers live on
    // and can be put back.
    m_screen->setParentItem(nullptr);
    m_changes->publishTagChange(transaction(u"away"_s));
    m_changes->setCurrencyChangedCount(m_changes->currencyChangedCount() + 1);
    // Lets frames pass while the screen is away, so the changes are not merely waiting for the
    // frame after its return.
    m_view.settle();
    m_screen->setParentItem(m_view.window().contentItem());
    m_view.settle();
    EXPECT_EQ(calls(), QStringList());

    // Shows that the silence above was not deafness: back in the window, the observer reports the
    // new change and only that one.
    m_changes->publishTagChange(transaction(u"back"_s));
    m_view.settle();
    EXPECT_EQ(calls(), (QStringList {u"update"_s, u"tag totals"_s}));
    EXPECT_EQ(updatedIds(), QStringList {u"back"_s});
}

} // namespace
