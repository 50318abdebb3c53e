/*
 * Tests a list of bank accounts that follows the local cache, by writing to the cache and waiting
 * for the list's rows to catch up. The cache lives in a temporary directory and is also set as the
 * container that the static LocalCache calls work on, so the list and those calls share one store.
 * The list updates asynchronously, which is why the tests wait with runUntil before they compare
 * rows. Row identity and the life of a read in flight are covered besides the text shown.
 */
#include "Models/BankAccount.h"
#include "Models/LocalCache.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Goals/CachedAccountList.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

BankAccount bankAccount(const QString &id, const QString &name, const QString &type,
                        bool isActive = true)
{
    return {.id = id,
            .accountName = name,
            .accountType = type,
            .currency = u"AUD"_s,
            .isActive = isActive};
}

// One role of every row, as a view reads it by its name.
QStringList roleOfEachRow(CachedAccountList &list, const QString &role)
{
    QStringList values;
    for (int row = 0; row < list.rows()->rowCount(); ++row)
        values.append(list.rows()->get(row).value(role).toString());
    return values;
}

// The text a user sees for each row, in row order, so one comparison covers content, order and
// number of rows.
QStringList linesOf(CachedAccountList &list)
{
    return roleOfEachRow(list, u"line"_s);
}

class CachedAccountListTest : public ::testing::Test
{
protected:
    // The container must be set before a test calls replaceAll, which takes no cache argument. It
    // is shared by the whole process, so TearDown empties it again for the next test.
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        m_cache = LocalCache::open(m_directory.path());
        LocalCache::setContainer(m_cache);
    }
    void TearDown() override { LocalCache::setContainer({}); }

    // Replaces the cached accounts and waits until the list shows `lines`.
    void cacheAccounts(const QList<BankAccount> &accounts, CachedAccountList &list,
                       const QStringList &lines)
    {
        LocalCache::replaceAll(accounts, {});
        // The write does not change the list at once, so the event loop runs until the lines
        // match; on a timeout the lines actually shown are printed.
        ASSERT_TRUE(runUntil([&] { return linesOf(list) == lines; }))
                << linesOf(list).join(u'|').toStdString();
    }

    std::shared_ptr<LocalCache> m_cache;

private:
    QTemporaryDir m_directory;
};

TEST_F(CachedAccountListTest, ListsTheActiveAccountsByPositionOneLineEach)
{
    CachedAccountList list(m_cache);
    // Checks the model's signals and indexes at every change and ends the run on the first
    // inconsistency.
    QAbstractItemModelTester tester(list.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The inactive loan is left out without leaving a gap, and a type such as CREDIT_CARD is shown
    // as Credit Card.
    cacheAccounts({bankAccount(u"acc-1"_s, u"Everyday"_s, u"transaction"_s),
                   bankAccount(u"acc-2"_s, u"Old loan"_s, u"loan"_s, false),
                   bankAccount(u"acc-3"_s, u"Travel card"_s, u"CREDIT_CARD"_s)},
                  list, {u"Everyday · Transaction"_s, u"Travel card · Credit Card"_s});

    EXPECT_EQ(roleOfEachRow(list, u"accountId"_s), QStringList({u"acc-1"_s, u"acc-3"_s}));
}

TEST_F(CachedAccountListTest, ShowsWhatIsCachedAlreadyAndFollowsTheSignOutClear)
{
    // Cached before the list exists, so the list has to read on its own at the start and cannot
    // rely on a later change to fill it.
    LocalCache::replaceAll({bankAccount(u"acc-1"_s, u"Everyday"_s, u"savings"_s)}, {});
    CachedAccountList list(m_cache);
    ASSERT_TRUE(runUntil([&] { return list.rows()->rowCount() == 1; }));
    EXPECT_EQ(linesOf(list), QStringList({u"Everyday · Savings"_s}));

    ASSERT_TRUE(LocalCache::clearForSignOut());
    EXPECT_TRUE(runUntil([&] { return list.rows()->rowCount() == 0; }));
}

TEST_F(CachedAccountListTest, AnAccountKeepsItsRowWhileOthersComeGoAndMove)
{
    CachedAccountList list(m_cache);
    cacheAccounts({bankAccount(u"acc-1"_s, u"Everyday"_s, u"transaction"_s),
                   bankAccount(u"acc-2"_s, u"Bills"_s, u"transaction"_s),
                   bankAccount(u"acc-3"_s, u"Savings"_s, u"savings"_s)},
                  list,
                  {u"Everyday · Transaction"_s, u"Bills · Transaction"_s, u"Savings · Savings"_s});
    QAbstractItemModelTester tester(list.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Stands on acc-3 in row 2. A persistent index follows a moved row but turns invalid when its
    // row is removed or the model is reset, so it tells a move from a removal and a new insertion.
    const QPersistentModelIndex savings = list.rows()->index(2);
    QSignalSpy resets(list.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy edits(list.rows(), &QAbstractItemModel::dataChanged);

    // One replacement does everything at once: acc-3 is renamed and moves from row 2 to 0, acc-2
    // goes, acc-4 arrives, and acc-1 moves from row 0 to 2 with its text unchanged.
    cacheAccounts(
            {bankAccount(u"acc-3"_s, u"Rainy day"_s, u"savings"_s),
             bankAccount(u"acc-4"_s, u"Joint"_s, u"transaction"_s),
             bankAccount(u"acc-1"_s, u"Everyday"_s, u"transaction"_s)},
            list,
            {u"Rainy day · Savings"_s, u"Joint · Transaction"_s, u"Everyday · Transaction"_s});

    ASSERT_TRUE(savings.isValid());
    EXPECT_EQ(savings.row(), 0);
    EXPECT_EQ(list.rows()->get(savings.row()).value(u"accountId"_s), u"acc-3"_s);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(edits.count(), 1) << "only the renamed account's line changed";
}

TEST_F(CachedAccountListTest, AListThatGoesWhileItReadsIsLeftAloneAndTheCacheServesTheNext)
{
    LocalCache::replaceAll({bankAccount(u"acc-1"_s, u"Everyday"_s, u"savings"_s)}, {});
    auto list = std::make_unique<CachedAccountList>(m_cache);
    // Destroys the list before the event loop has run, so its first read is still under way.
    list.reset();
    // The read the list started comes back after it has gone. Resuming into the list then would
    // be a use after free, which nothing here can see: AddressSanitizer, in the build
    // scripts/test runs, is what fails this test then.
    runTask(LocalCache::recentRows());

    CachedAccountList next(m_cache);
    EXPECT_TRUE(runUntil([&] { return linesOf(next) == QStringList {u"Everyday · Savings"_s}; }));
}

} // namespace
