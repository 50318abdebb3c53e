/*
 * Drives a tag-editing view model for one transaction against a service whose answers the tests
 * hand out by index. A test starts an add or remove, which runs up to the held service call, then
 * reads what was recorded and answers or fails that call. The answer resumes the waiting write at
 * once, so the checks that follow need no event loop. Results are read in two places: the model
 * itself, and the shared TransactionChanges object through which a successful write is announced.
 * Pauses before a retry are held in the same way, so no test waits in real time.
 */
#include "ViewModels/Tags/TransactionTagsViewModel.h"

#include "FakeTagService.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TransactionTagsViewModelTests {

TransactionTagRef tagRef(const QString &id)
{
    // The name is built from the id, so tagRef("a") is named "Tag a"; pickedTag gives the same
    // name when it gets none.
    return {id, u"Tag "_s + id};
}

Tag pickedTag(const QString &id, const QString &name = {})
{
    return {id, name.isEmpty() ? u"Tag "_s + id : name, 0, std::nullopt, u"2025-01-01"_s};
}

// std::nullopt means the transaction carries no tag list at all, while an empty list means it is
// known to have no tags. The adopt test depends on that difference.
Transaction taggedTransaction(std::optional<QList<TransactionTagRef>> tags)
{
    Transaction made;
    made.id = u"tx1"_s;
    made.transactionDate = u"2025-03-02"_s;
    made.amount = u"-10.00"_s;
    made.transactionType = u"debit"_s;
    made.tags = std::move(tags);
    return made;
}

class TransactionTagsViewModelTest : public ::testing::Test
{
protected:
    // This body runs before any member is destroyed, so writes and pauses still held end while
    // m_model and m_changes exist.
    ~TransactionTagsViewModelTest() override
    {
        m_service->failUnanswered();
        m_waits.answers.failUnanswered();
    }

    // Members are built in this order and destroyed in reverse. m_model takes the three above it,
    // so it must stay last.
    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    const std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    HeldTagWaits m_waits;
    TransactionTagsViewModel m_model {taggedTransaction(QList {tagRef(u"a"_s)}), m_service,
                                      m_changes, m_waits.function()};
};

TEST_F(TransactionTagsViewModelTest, ASuccessTakesTheAnswerThenAnnouncesOnceThenEnds)
{
    QList<QString> order;
    QObject::connect(&m_model, &TransactionTagsViewModel::tagsChanged, [&] { order << u"tags"_s; });
    QObject::connect(&m_model, &TransactionTagsViewModel::transactionChanged,
                     [&] { order << u"transaction"_s; });
    // These checks run while the signal is being sent: the published copy must already equal the
    // model's own, and the write must still count as working.
    QObject::connect(m_changes.get(), &TransactionChanges::tagTotalsStaleCountChanged, [&] {
        EXPECT_EQ(m_changes->updated(), m_model.transaction());
        EXPECT_TRUE(m_model.isWorking());
        order << u"published"_s;
    });
    QObject::connect(&m_model, &TransactionTagsViewModel::isWorkingChanged,
                     [&] { order << u"working"_s; });

    auto adding = m_model.add(pickedTag(u"b"_s));
    ASSERT_EQ(m_service->adds.size(), 1);
    EXPECT_EQ(m_service->adds[0].tagID, u"b"_s);
    EXPECT_EQ(m_service->adds[0].transactionID, u"tx1"_s);
    // Drops whatever starting the add signalled, so the list compared below holds just what the
    // answer causes.
    order.clear();
    // The service's list, in its order, with a tag added elsewhere meanwhile.
    const QList answer {tagRef(u"c"_s), tagRef(u"b"_s), tagRef(u"a"_s)};
    m_service->tagWrites.answer(0, {answer});
    ASSERT_TRUE(adding.isReady());

    // The model's own signals come before the shared announcement, and the end of work comes last.
    // A repeated signal would lengthen the list and fail here too.
    EXPECT_EQ(order, (QList {u"tags"_s, u"transaction"_s, u"published"_s, u"working"_s}));
    EXPECT_EQ(m_model.tags(), answer);
    EXPECT_EQ(m_model.transaction().tags, answer);
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
    EXPECT_EQ(m_changes->updateCount(), 1);
}

TEST_F(TransactionTagsViewModelTest, ARefusedAddChangesAndAnnouncesNothing)
{
    const Transaction before = m_model.transaction();
    auto adding = m_model.add(pickedTag(u"b"_s));
    // The last argument is 25 while the expected text says 10, so the number in the message does
    // not come from that argument.
    m_service->tagWrites.fail(0, CodedRefusal(400, u"too_many_tags_on_transaction"_s, {}, {}, 25));
    ASSERT_TRUE(adding.isReady());
    EXPECT_EQ(m_model.errorText(), u"A transaction can have up to 10 tags."_s);
    EXPECT_EQ(m_model.transaction(), before);
    EXPECT_EQ(m_model.tags(), QList {tagRef(u"a"_s)});
    EXPECT_EQ(m_changes->updateCount(), 0);
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 0);
    EXPECT_FALSE(m_model.isWorking());

    auto again = m_model.add(pickedTag(u"b"_s));
    EXPECT_EQ(m_model.errorText(), QString()) << "a new attempt clears the old failure";
    // Index 1, because the refused attempt took index 0.
    m_service->tagWrites.answer(1, {{tagRef(u"a"_s), tagRef(u"b"_s)}});
    ASSERT_TRUE(again.isReady());
}

TEST_F(TransactionTagsViewModelTest, AnAddDuringARemoveSendsNothing)
{
    auto removing = m_model.remove(u"a"_s);
    // The remove still holds the model, so this add ends at once without a request and leaves
    // isWorking true.
    auto adding = m_model.add(pickedTag(u"b"_s));
    EXPECT_TRUE(adding.isReady());
    EXPECT_TRUE(m_service->adds.isEmpty());
    EXPECT_TRUE(m_model.isWorking());
    ASSERT_EQ(m_service->removes.size(), 1);
    // tagWrites numbers adds and removes together. The ignored add took no place, so the remove is
    // index 0, and its empty list becomes the model's tags.
    m_service->tagWrites.answer(0, {{}});
    ASSERT_TRUE(removing.isReady());
    EXPECT_TRUE(m_model.tags().isEmpty());
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
}

TEST_F(TransactionTagsViewModelTest, AConflictIsSentAgainAfterThePauseAndASecondIsShown)
{
    auto adding = m_model.add(pickedTag(u"b"_s));
    m_service->tagWrites.fail(0, CodedRefusal(409, u"retry_later"_s, {}, {}, {}));
    // The first conflict asks for a 600 ms pause. The second request must not go out until that
    // held pause is answered below.
    ASSERT_EQ(m_waits.durations, QList {std::chrono::milliseconds(600)});
    EXPECT_EQ(m_service->adds.size(), 1);
    m_waits.answers.answer(0, {});
    ASSERT_EQ(m_service->adds.size(), 2);
    // A different code with the same 409 status. The retry has been used, so this conflict ends
    // the write and its text is shown.
    m_service->tagWrites.fail(1, CodedRefusal(409, u"transaction_busy"_s, {}, {}, {}));
    ASSERT_TRUE(adding.isReady());
    EXPECT_EQ(m_service->adds.size(), 2) << "one retry only";
    EXPECT_EQ(m_model.errorText(),
              u"Something else is updating your transactions. Try again in a moment."_s);
    EXPECT_EQ(m_changes->updateCount(), 0);
}

TEST_F(TransactionTagsViewModelTest, ANewerCopyKeepsTheTagsOnlyWhenItCarriesNone)
{
    const struct
    {
        const char *name;
        std::optional<QList<TransactionTagRef>> newerTags;
        QList<TransactionTagRef> expected;
    } cases[] = {
            {"absent keeps", std::nullopt, {tagRef(u"a"_s)}},
            {"empty clears", QList<TransactionTagRef> {}, {}},
            {"listed replaces", QList {tagRef(u"z"_s)}, {tagRef(u"z"_s)}},
    };
    for (const auto &c : cases) {
        // Each case needs a fresh model, since adopt changes the tags the next case would start
        // from.
        TransactionTagsViewModel model(taggedTransaction(QList {tagRef(u"a"_s)}), m_service,
                                       m_changes);
        Transaction newer = taggedTransaction(c.newerTags);
        newer.merchantName = u"Cafe"_s;
        // The merchant name is taken in each case, but the tags are replaced only if the newer
        // copy has a list, even an empty one.
        model.adopt(newer);
        EXPECT_EQ(model.tags(), c.expected) << c.name;
        EXPECT_EQ(model.transaction().tags, c.expected) << c.name;
        EXPECT_EQ(model.transaction().merchantName, u"Cafe"_s) << c.name;
    }
}

TEST_F(TransactionTagsViewModelTest, HasTagComparesIDsOnly)
{
    EXPECT_TRUE(m_model.hasTag(pickedTag(u"a"_s, u"Renamed"_s)));
    // The name matches the held tag and the id differs in case alone, so ids are compared
    // case-sensitively.
    EXPECT_FALSE(m_model.hasTag(pickedTag(u"A"_s, u"Tag a"_s)));
}

TEST_F(TransactionTagsViewModelTest, DestroyingTheModelDuringAWriteAnnouncesNothing)
{
    auto model = std::make_unique<TransactionTagsViewModel>(taggedTransaction(std::nullopt),
                                                            m_service, m_changes);
    auto adding = model->add(pickedTag(u"b"_s));
    // The request is still held here. Destroying the model must end the task by itself, without an
    // answer and without publishing a change.
    model.reset();
    EXPECT_TRUE(adding.isReady());
    EXPECT_EQ(m_changes->updateCount(), 0);
}

} // namespace TransactionTagsViewModelTests
