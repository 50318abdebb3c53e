/*
 * Checks the object through which parts of the app learn that a transaction changed, was replaced
 * or made other data stale. It holds two values, the last update and the last replaced id, next to
 * counters that a publish call moves. A value notifies when it really changes, while a counter
 * moves on each announcement, and the value is set first so that a reader woken by the counter
 * finds it in place. The fixture records the signals of one fresh instance in order, and the tests
 * compare that record with the expected sequence.
 */
#include "Models/RecategoriseResponse.h"
#include "Models/TransactionChanges.h"
#include "TestSupport/QtPrinters.h"

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Only the id and the label vary, so two transactions built with the same arguments compare equal,
// which the tests on repeated values rely on.
Transaction transaction(const QString &id, const QString &categoryLabel)
{
    return {.id = id,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .categoryLabel = categoryLabel,
            .isIncome = false};
}

// Records every notification by the name of its field, in the order they came, and what a reader
// woken by updateCount or replacedCount sees of the value that counter announces.
class TransactionChangesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The names are the property names as well: the property test compares what is recorded
        // here with the name that the meta-object reports. A new property needs a row here, or
        // that test finds nothing recorded for it.
        const std::pair<QString, void (TransactionChanges::*)()> notifiers[] {
                {u"updated"_s, &TransactionChanges::updatedChanged},
                {u"updateCount"_s, &TransactionChanges::updateCountChanged},
                {u"listsStaleCount"_s, &TransactionChanges::listsStaleCountChanged},
                {u"categoriesChangedCount"_s, &TransactionChanges::categoriesChangedCountChanged},
                {u"replacedID"_s, &TransactionChanges::replacedIDChanged},
                {u"replacedCount"_s, &TransactionChanges::replacedCountChanged},
                {u"tagTotalsStaleCount"_s, &TransactionChanges::tagTotalsStaleCountChanged},
                {u"sharedBudgetsStaleCount"_s, &TransactionChanges::sharedBudgetsStaleCountChanged},
                {u"currencyChangedCount"_s, &TransactionChanges::currencyChangedCountChanged},
        };
        // Sender and context are the same object, so the lambda runs inside the emission and the
        // list keeps the true order. The name is copied into the lambda because the loop's binding
        // is gone by the time a signal arrives.
        for (const auto &[name, notifier] : notifiers)
            QObject::connect(&changes, notifier, &changes,
                             [this, name = name] { notified.append(name); });
        // Reads the value while the counter's signal is still being delivered. If a publish moved
        // the counter first, the old value would be caught here, which a check after the call
        // could not see.
        QObject::connect(&changes, &TransactionChanges::updateCountChanged, &changes,
                         [this] { updatedSeenByCounterReader = changes.updated(); });
        QObject::connect(&changes, &TransactionChanges::replacedCountChanged, &changes,
                         [this] { replacedIDSeenByCounterReader = changes.replacedID(); });
    }

    // An instance of its own for each test, not the shared one, so counts start at zero and
    // nothing leaks between tests.
    TransactionChanges changes;
    QStringList notified;
    // Stays empty until the counter has signalled, so a publish that skips its counter fails the
    // comparison too.
    std::optional<Transaction> updatedSeenByCounterReader;
    std::optional<QString> replacedIDSeenByCounterReader;
};

TEST_F(TransactionChangesTest, ANewInstanceHoldsNothing)
{
    EXPECT_EQ(changes.updated(), std::nullopt);
    EXPECT_EQ(changes.replacedID(), std::nullopt);
    for (int count :
         {changes.updateCount(), changes.listsStaleCount(), changes.categoriesChangedCount(),
          changes.replacedCount(), changes.tagTotalsStaleCount(), changes.sharedBudgetsStaleCount(),
          changes.currencyChangedCount()})
        EXPECT_EQ(count, 0);
}

TEST_F(TransactionChangesTest, ARecategorisationMovesListsAndSharedBudgetsOnlyWhenItReachedFurther)
{
    struct Case
    {
        const char *name;
        int otherTransactionsUpdated;
        std::optional<LeftSharedBudget> leftSharedBudget;
        QStringList expected;
    };
    // These signals come with any recategorisation, in this order. The two further counters are
    // added when other transactions changed or when the transaction left a shared budget; either
    // reason is enough, as the last case shows with 0 others.
    const QStringList own {u"updated"_s, u"updateCount"_s, u"categoriesChangedCount"_s};
    const QStringList further
            = own + QStringList {u"listsStaleCount"_s, u"sharedBudgetsStaleCount"_s};
    const Case cases[] {
            {"this transaction only", 0, std::nullopt, own},
            {"a rule that changed three others", 3, std::nullopt, further},
            {"a transaction that left a shared budget", 0,
             LeftSharedBudget {u"sb-7"_s, u"Flat groceries"_s}, further},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Emptying the value makes sure that the publish below changes it and so signals updated.
        // The reset may itself signal, which is why the record is cleared after it and not before.
        changes.setUpdated(std::nullopt);
        notified.clear();
        // The case name serves as the label, so a value left over from an earlier round would not
        // equal this one.
        const Transaction changed = transaction(u"tx-1"_s, QString::fromLatin1(testCase.name));
        changes.publishRecategorise(
                {changed, true, testCase.otherTransactionsUpdated, testCase.leftSharedBudget});
        EXPECT_EQ(notified, testCase.expected);
        EXPECT_EQ(updatedSeenByCounterReader, changed);
    }
    // Three publishes moved the first two counters, and two of them reached further. The resets in
    // the loop left updateCount alone, since setting the value directly is not an announcement.
    EXPECT_EQ(changes.updateCount(), 3);
    EXPECT_EQ(changes.categoriesChangedCount(), 3);
    EXPECT_EQ(changes.listsStaleCount(), 2);
    EXPECT_EQ(changes.sharedBudgetsStaleCount(), 2);
    EXPECT_EQ(changes.tagTotalsStaleCount(), 0);
}

TEST_F(TransactionChangesTest, EveryPublishSetsItsValueBeforeMovingItsCounters)
{
    const Transaction tagged = transaction(u"tx-1"_s, u"Tagged"_s);
    changes.publishTagChange(tagged);
    // The inner parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(notified, (QStringList {u"updated"_s, u"updateCount"_s, u"tagTotalsStaleCount"_s}));
    EXPECT_EQ(updatedSeenByCounterReader, tagged);

    notified.clear();
    const Transaction linked = transaction(u"tx-2"_s, u"Linked"_s);
    changes.publishSharedBudgetChange(linked);
    EXPECT_EQ(notified,
              (QStringList {u"updated"_s, u"updateCount"_s, u"sharedBudgetsStaleCount"_s}));
    EXPECT_EQ(updatedSeenByCounterReader, linked);

    notified.clear();
    // A replacement moves the category and list counters as well, but it leaves updated and
    // updateCount alone.
    changes.publishReplaced(u"tx-3"_s);
    EXPECT_EQ(notified,
              (QStringList {u"replacedID"_s, u"replacedCount"_s, u"categoriesChangedCount"_s,
                            u"listsStaleCount"_s}));
    EXPECT_EQ(replacedIDSeenByCounterReader, u"tx-3"_s);
    EXPECT_EQ(changes.updated(), linked) << "a removal leaves the last update in place";
}

// The second publish carries an equal value, so updated stays silent while its counter goes from 1
// to 2. A reader that must react to repeated announcements therefore has to follow the counter,
// not the value.
TEST_F(TransactionChangesTest, TheSameAnnouncementTwiceMovesTheCounterTwiceButTheValueOnce)
{
    const Transaction tagged = transaction(u"tx-1"_s, u"Tagged"_s);
    changes.publishTagChange(tagged);
    changes.publishTagChange(tagged);
    EXPECT_EQ(changes.updateCount(), 2);
    EXPECT_EQ(changes.tagTotalsStaleCount(), 2);
    EXPECT_EQ(notified.count(u"updated"_s), 1);
    EXPECT_EQ(notified.count(u"updateCount"_s), 2);

    changes.publishReplaced(u"tx-9"_s);
    changes.publishReplaced(u"tx-9"_s);
    EXPECT_EQ(changes.replacedCount(), 2);
    EXPECT_EQ(notified.count(u"replacedID"_s), 1);
    EXPECT_EQ(notified.count(u"replacedCount"_s), 2);
}

TEST_F(TransactionChangesTest, OnlyAChangedValueNotifies)
{
    // These first writes do signal; the record is cleared after them so that only the repeated
    // writes below are measured.
    changes.setCurrencyChangedCount(5);
    changes.setUpdated(transaction(u"tx-1"_s, u"Coffee"_s));
    changes.setReplacedID(u"tx-9"_s);
    notified.clear();

    changes.setCurrencyChangedCount(5);
    changes.setUpdated(transaction(u"tx-1"_s, u"Coffee"_s));
    changes.setReplacedID(u"tx-9"_s);
    EXPECT_TRUE(notified.isEmpty()) << notified.join(u", "_s).toStdString();

    // Four writes give three signals: a new label changes the value, emptying it changes it again,
    // the second emptying changes nothing, and emptying the id is the third. The setters signal
    // their own field and do not move updateCount or replacedCount.
    changes.setUpdated(transaction(u"tx-1"_s, u"Dining out"_s));
    changes.setUpdated(std::nullopt);
    changes.setUpdated(std::nullopt);
    changes.setReplacedID(std::nullopt);
    EXPECT_EQ(notified, (QStringList {u"updated"_s, u"updated"_s, u"replacedID"_s}));
}

// What a QML binding or a reader by name does: every field is written and read through its
// property, and a write wakes the readers of that field alone, once.
TEST_F(TransactionChangesTest, EveryFieldIsAPropertyWhoseWriteWakesOnlyItsOwnReaders)
{
    const Transaction rent = transaction(u"tx-5"_s, u"Rent"_s);
    const QMetaObject &type = *changes.metaObject();
    // Stops the test if the class has no properties of its own, since the loop would then pass
    // without checking anything.
    ASSERT_LT(type.propertyOffset(), type.propertyCount());
    // Starting at the offset skips the properties inherited from QObject, such as objectName.
    for (int index = type.propertyOffset(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        const QString name = QString::fromLatin1(property.name());
        SCOPED_TRACE(property.name());
        // The variant has to hold the property's own type, so the two optional fields get
        // optionals. The other fields are counters that start at 0, so 4 is a real change for
        // them.
        const QVariant value = name == u"updated"_s ? QVariant::fromValue(std::optional(rent))
                : name == u"replacedID"_s           ? QVariant::fromValue(std::optional(u"tx-6"_s))
                                                    : QVariant(4);
        ASSERT_TRUE(property.hasNotifySignal());
        // The spy is attached before the first write and counts across both writes, so a total of
        // 1 means that the second, equal write stayed silent.
        QSignalSpy woken(&changes, property.notifySignal());
        notified.clear();
        ASSERT_TRUE(property.write(&changes, value));
        EXPECT_EQ(property.read(&changes), value);
        ASSERT_TRUE(property.write(&changes, value));
        EXPECT_EQ(woken.count(), 1) << "the same value again wakes nobody";
        // The record covers all the signals connected in SetUp, so a single entry also shows that
        // no other field was woken.
        EXPECT_EQ(notified, QStringList {name});
    }
}

TEST(TransactionChangesShared, IsOneInstanceThatTestsCanReplace)
{
    // Kept so that it can be put back at the end; the shared instance outlives this test, and
    // later tests in the same process would otherwise meet the replacement.
    const std::shared_ptr<TransactionChanges> first = TransactionChanges::shared();
    ASSERT_TRUE(first);
    EXPECT_EQ(TransactionChanges::shared(), first);

    const auto replacement = std::make_shared<TransactionChanges>();
    TransactionChanges::setShared(replacement);
    // An expectation rather than an assertion: a failure here still lets the next line restore the
    // first instance.
    EXPECT_EQ(TransactionChanges::shared(), replacement);
    TransactionChanges::setShared(first);
}

} // namespace
