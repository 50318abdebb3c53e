/*
 * Tests the model behind bulk tagging at the level of its tasks: select() sends a dry run, apply()
 * sends the real run, and the test decides when each is answered. Both kinds of request go through
 * the same queue of the fake service, so a call's index counts previews and runs together. The
 * tests cover choices that overtake each other, announcements to the shared TransactionChanges,
 * refusals, the single retry and a model destroyed during a run.
 */
#include "ViewModels/Tags/BulkTagViewModel.h"

#include "FakeTagService.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace BulkTagViewModelTests {

Tag bulkTag(const QString &id)
{
    return {id, u"Tag "_s + id, 0, std::nullopt, u"2025-01-01"_s};
}

// Two matches always have the tag already, so matched and added differ: counts(true, 4) means 6
// matched, 4 to add, 2 already tagged and none full.
BulkTagResult counts(bool dryRun, int added)
{
    return {dryRun, added + 2, added, 2, 0};
}

class BulkTagViewModelTest : public ::testing::Test
{
protected:
    // Finishes what a test left open before the members, the model among them, are destroyed.
    ~BulkTagViewModelTest() override
    {
        m_service->failUnanswered();
        m_waits.answers.failUnanswered();
    }

    // Brings the model to the point where apply() may be called. The ASSERT leaves this helper
    // only, not the test that called it, so a test goes on after a failure here.
    void previewed(const Tag &tag, int added)
    {
        auto selecting = m_model.select(tag);
        m_service->bulkAnswers.answer(m_service->bulkAnswers.count() - 1, counts(true, added));
        ASSERT_TRUE(selecting.isReady());
    }

    const TransactionFilters m_filters {.search = u"cafe"_s};
    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    const std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    HeldTagWaits m_waits;
    BulkTagViewModel m_model {m_filters, m_service, m_changes, m_waits.function()};
};

// Both previews are sent, but just the newest choice may set the result, whatever order the
// answers come in.
TEST_F(BulkTagViewModelTest, OfTwoQuickChoicesOnlyTheSecondPreviews)
{
    auto first = m_model.select(bulkTag(u"a"_s));
    auto second = m_model.select(bulkTag(u"b"_s));
    ASSERT_EQ(m_service->bulkCalls.size(), 2);
    EXPECT_TRUE(m_service->bulkCalls[1].dryRun);
    EXPECT_EQ(m_service->bulkCalls[1].filters, m_filters);

    // A late answer to the choice of "a" must not show 7 under tag "b", nor end the previewing
    // state that belongs to the second request.
    m_service->bulkAnswers.answer(0, counts(true, 7));
    EXPECT_FALSE(m_model.preview());
    EXPECT_TRUE(m_model.isPreviewing());
    m_service->bulkAnswers.answer(1, counts(true, 3));
    ASSERT_TRUE(second.isReady());
    EXPECT_EQ(m_model.preview(), counts(true, 3));
    EXPECT_EQ(m_model.selectedTag(), bulkTag(u"b"_s));
    EXPECT_FALSE(m_model.isPreviewing());
    EXPECT_TRUE(m_model.canApply());
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 0) << "a dry run announces nothing";
    EXPECT_EQ(m_changes->listsStaleCount(), 0);
}

TEST_F(BulkTagViewModelTest, ARunAnnouncesTotalsThenListsOnceAndEndsTheChoice)
{
    previewed(bulkTag(u"a"_s), 4);
    // One list takes both signals, so the comparison below checks their order and also that each
    // came exactly once.
    QStringList order;
    QObject::connect(m_changes.get(), &TransactionChanges::tagTotalsStaleCountChanged,
                     [&] { order << u"totals"_s; });
    QObject::connect(m_changes.get(), &TransactionChanges::listsStaleCountChanged,
                     [&] { order << u"lists"_s; });
    auto applying = m_model.apply();
    // Applying is blocked from the moment the run starts, before any answer.
    EXPECT_FALSE(m_model.canApply());
    ASSERT_EQ(m_service->bulkCalls.size(), 2);
    EXPECT_FALSE(m_service->bulkCalls[1].dryRun);
    m_service->bulkAnswers.answer(1, counts(false, 4));
    ASSERT_TRUE(applying.isReady());
    EXPECT_EQ(order, (QStringList {u"totals"_s, u"lists"_s}));
    EXPECT_EQ(m_model.applied(), counts(false, 4));
    EXPECT_FALSE(m_model.canApply());

    // Choosing the same tag again counts as a new choice: it clears the applied result. With 0 to
    // add, the model has a preview but nothing to apply.
    previewed(bulkTag(u"a"_s), 0);
    EXPECT_FALSE(m_model.applied()) << "choosing again starts over";
    EXPECT_FALSE(m_model.canApply()) << "nothing would be added";
    auto nothing = m_model.apply();
    EXPECT_TRUE(nothing.isReady());
    // Two previews and one run make three; the last apply() finished at once without sending a
    // fourth.
    EXPECT_EQ(m_service->bulkCalls.size(), 3);
}

// The cases share one model and run in turn, so the second also shows that a failed run leaves the
// model able to preview and apply again.
TEST_F(BulkTagViewModelTest, FailuresAreWordedAndAFailedRunMayBeAppliedAgain)
{
    const struct
    {
        const char *name;
        CodedRefusal refusal;
        QString expected;
    } cases[] = {
            {"deleted tag", CodedRefusal(404, u"tag_not_found"_s, {}, {}, {}),
             u"That tag no longer exists. Close this and open Tag these again."_s},
            {"too many", CodedRefusal(400, u"too_many_matches"_s, {}, {}, 2500),
             u"That is more than 2500 transactions. Narrow the dates and try again."_s},
    };
    for (const auto &c : cases) {
        previewed(bulkTag(u"a"_s), 4);
        auto applying = m_model.apply();
        // The newest request is the run; the preview before it was already answered by the helper.
        m_service->bulkAnswers.fail(m_service->bulkAnswers.count() - 1, c.refusal);
        ASSERT_TRUE(applying.isReady());
        EXPECT_EQ(m_model.errorText(), c.expected) << c.name;
        // The preview outlives the failure, which is what lets the user apply again without
        // choosing the tag anew.
        EXPECT_EQ(m_model.preview(), counts(true, 4)) << c.name;
        EXPECT_TRUE(m_model.canApply()) << c.name;
        EXPECT_EQ(m_changes->listsStaleCount(), 0) << c.name;
    }
}

TEST_F(BulkTagViewModelTest, APreviewConflictIsSentOnceMoreAndASecondIsShown)
{
    auto selecting = m_model.select(bulkTag(u"a"_s));
    m_service->bulkAnswers.fail(0, CodedRefusal(409, u"transaction_busy"_s, {}, {}, {}));
    // The pause is recorded and held, not slept through, so the second request can only follow
    // once the test answers it.
    ASSERT_EQ(m_waits.durations, QList {std::chrono::milliseconds(600)});
    m_waits.answers.answer(0, {});
    ASSERT_EQ(m_service->bulkCalls.size(), 2);
    EXPECT_TRUE(m_service->bulkCalls[1].dryRun);
    m_service->bulkAnswers.fail(1, CodedRefusal(409, u"transaction_busy"_s, {}, {}, {}));
    ASSERT_TRUE(selecting.isReady());
    // The second conflict is final: no third request is sent, and the error is shown instead.
    EXPECT_EQ(m_service->bulkCalls.size(), 2);
    EXPECT_EQ(m_model.errorText(),
              u"Something else is updating your transactions. Try again in a moment."_s);
    EXPECT_FALSE(m_model.isPreviewing());
}

TEST_F(BulkTagViewModelTest, AChoiceWhileApplyingIsIgnored)
{
    previewed(bulkTag(u"a"_s), 4);
    auto applying = m_model.apply();
    // The task for an ignored choice is finished at once, so a caller awaiting it does not hang on
    // the run.
    auto ignored = m_model.select(bulkTag(u"b"_s));
    EXPECT_TRUE(ignored.isReady());
    EXPECT_EQ(m_model.selectedTag(), bulkTag(u"a"_s));
    // These are the preview and the run of "a"; the choice of "b" added none.
    EXPECT_EQ(m_service->bulkCalls.size(), 2);
    m_service->bulkAnswers.answer(1, counts(false, 4));
    ASSERT_TRUE(applying.isReady());
}

TEST_F(BulkTagViewModelTest, ARunThatOutlivesItsSheetStillAnnounces)
{
    // Made without a wait function, and held by pointer so that it can be destroyed while its run
    // is open.
    auto model = std::make_unique<BulkTagViewModel>(m_filters, m_service, m_changes);
    auto selecting = model->select(bulkTag(u"a"_s));
    m_service->bulkAnswers.answer(0, counts(true, 4));
    ASSERT_TRUE(selecting.isReady());
    auto applying = model->apply();
    // From here on the run has no model to report to. It must still reach the shared
    // TransactionChanges, since the transactions change on the service whether or not the sheet is
    // open.
    model.reset();
    m_service->bulkAnswers.answer(1, counts(false, 4));
    ASSERT_TRUE(applying.isReady());
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
    EXPECT_EQ(m_changes->listsStaleCount(), 1);
}

} // namespace BulkTagViewModelTests
