/*
 * Drives the model of one shared budget against a fake service whose requests stay open until a
 * test answers them by index, so answers can land in an order the test picks. A test starts a
 * call, answers or refuses the request it sent, and then lets runTask bring the call to its end.
 * On this rest the checks of which answer wins when calls overlap, of the single retry after a
 * busy refusal, and of the stale count in TransactionChanges, which tells the model about changes
 * made elsewhere.
 */
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"

#include "Models/TransactionChanges.h"
#include "TestSupport/FrameAtEveryWake.h"
#include "TestSupport/LoopPasses.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace SharedBudgetDetailViewModelTests {

// There are four members whatever maxMembers says, and the first `inactive` of them are the
// inactive ones: with 1, m0 is inactive and m1 to m3 are active.
SharedBudgetDetail detailNamed(const QString &name, int maxMembers = 4, int inactive = 0)
{
    SharedBudgetDetail detail {.id = u"b1"_s, .name = name, .maxMembers = maxMembers};
    for (int index = 0; index < 4; ++index)
        detail.members.append(
                {.id = u"m"_s + QString::number(index), .isActive = index >= inactive});
    return detail;
}

const QString busyBudgetText = u"Something else is updating this budget. Try again in a moment."_s;

class SharedBudgetDetailTest : public ::testing::Test
{
protected:
    // Requests that a test left open are failed here, while the fixture's members still exist.
    void TearDown() override { m_service->failUnanswered(); }

    // The request is already sent when load returns, so the newest index, count() - 1, belongs to
    // it. That lets a test call this more than once: the first call answers request 0, the next
    // one request 1.
    void loadDetail(const SharedBudgetDetail &detail)
    {
        auto loading = m_model->load();
        m_service->details.answer(m_service->details.count() - 1, detail);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    // The pause before a retry goes through the fake service too, so it lasts until a test answers
    // it and takes no real time. The function holds its own shared pointer to the service, which
    // therefore lives as long as the model can still ask for a pause.
    std::shared_ptr<SharedBudgetDetailViewModel> m_model = SharedBudgetDetailViewModel::create(
            u"b1"_s, m_service, m_changes,
            [service = m_service](std::chrono::milliseconds pause, Async::CancellationToken token) {
                return service->wait(pause, std::move(token));
            });
};

// The budget's people and figures are made as its answer lands: never in a pass that draws a
// frame.
TEST_F(SharedBudgetDetailTest, TheAnswerLandsInAPassOfItsOwn)
{
    TestSupport::FrameAtEveryWake frames;
    auto loading = m_model->load();
    m_service->details.answer(0, detailNamed(u"Household"_s));
    ASSERT_TRUE(TestSupport::runPasses(100));
    EXPECT_FALSE(m_model->detail()) << "landed in a pass that drew a frame";
    EXPECT_TRUE(m_model->isLoading());

    // The answer has been there for 100 passes without being applied. Once the frames stop, the
    // load gets a pass without one and can finish.
    frames.stop();
    runTask(std::move(loading));
    ASSERT_TRUE(m_model->detail());
    EXPECT_EQ(m_model->detail()->name, u"Household"_s);
    EXPECT_FALSE(m_model->isLoading());
}

TEST_F(SharedBudgetDetailTest, OnlyTheNewestLoadAppliesAndNoLoadOverwritesAChange)
{
    // Two loads overlap and are answered in reverse. Request 1 belongs to the newer load and lands
    // first; when request 0 is answered afterwards, its budget is dropped.
    auto older = m_model->load();
    EXPECT_TRUE(m_model->isLoading());
    auto newer = m_model->load();
    m_service->details.answer(1, detailNamed(u"Newer"_s));
    runTask(std::move(newer));
    EXPECT_FALSE(m_model->isLoading());
    m_service->details.answer(0, detailNamed(u"Older"_s));
    runTask(std::move(older));
    EXPECT_EQ(m_model->detail()->name, u"Newer"_s);

    // The update is answered through details as well, so the reload is request 2 and the update
    // request 3. The reload was sent before the change, and applying its late answer would bring
    // back the budget as it was before the update.
    auto reload = m_model->load();
    auto updating = m_model->update({});
    m_service->details.answer(3, detailNamed(u"Updated"_s));
    EXPECT_TRUE(runTask(std::move(updating)));
    m_service->details.answer(2, detailNamed(u"Before the update"_s));
    runTask(std::move(reload));
    EXPECT_EQ(m_model->detail()->name, u"Updated"_s);
    EXPECT_FALSE(m_model->isLoading());
}

TEST_F(SharedBudgetDetailTest, ABusyLoadIsSentOnceMoreAfterThePauseAndNoMore)
{
    struct Case
    {
        const char *name;
        QString secondCode; // empty: the second request is answered
        std::optional<QString> error;
    };
    const Case cases[] = {
            {"busy, then answered", QString(), std::nullopt},
            {"busy twice", u"transaction_busy"_s, busyBudgetText},
    };
    for (const Case &c : cases) {
        // A new service for each case starts the request indexes at 0 again.
        FakeSharedBudgetService service;
        // The service is a local variable, so the shared pointer gets a deleter that does nothing;
        // the usual one would delete an object on the stack. The service is declared before the
        // model and so outlives it.
        const auto model = SharedBudgetDetailViewModel::create(
                u"b1"_s,
                std::shared_ptr<SharedBudgetServicing>(&service, [](SharedBudgetServicing *) {}),
                m_changes,
                [&service](std::chrono::milliseconds pause, Async::CancellationToken token) {
                    return service.wait(pause, std::move(token));
                });
        auto loading = model->load();
        service.details.fail(0, sharedBudgetRefusal(409, u"retry_later"_s));
        // The refusal alone sends nothing more: the second request follows once the pause is
        // answered.
        EXPECT_EQ(service.details.count(), 1) << c.name;
        service.waits.answer(0, {});
        if (c.secondCode.isEmpty())
            service.details.answer(1, detailNamed(u"Food"_s));
        else
            service.details.fail(1, sharedBudgetRefusal(409, c.secondCode));
        runTask(std::move(loading));
        EXPECT_EQ(service.details.count(), 2) << c.name;
        // There is one pause of 600 ms in both cases. A second busy refusal ends in an error
        // instead of another wait.
        EXPECT_EQ(service.pauses, QList {std::chrono::milliseconds(600)}) << c.name;
        EXPECT_EQ(model->error(), c.error) << c.name;
        EXPECT_EQ(model->hasDetail(), !c.error) << c.name;
    }
}

TEST_F(SharedBudgetDetailTest, ANotFoundBudgetIsGoneForGood)
{
    loadDetail(detailNamed(u"Food"_s));
    auto loading = m_model->load();
    m_service->details.fail(1, sharedBudgetRefusal(404, u"not_found"_s));
    runTask(std::move(loading));
    EXPECT_TRUE(m_model->isGone());
    EXPECT_EQ(m_model->error(),
              u"That budget is no longer there. Press Ctrl-R to refresh and try again."_s);
    EXPECT_EQ(m_model->detail()->name, u"Food"_s) << "the last budget stays shown";
    // With a budget that is still there, a raised stale count leads to a reload. After a not_found
    // refusal the model sends nothing, so the count of requests stays at 2.
    m_changes->setSharedBudgetsStaleCount(5);
    runTask(m_model->reloadIfChangedElsewhere());
    EXPECT_EQ(m_service->details.count(), 2);
}

TEST_F(SharedBudgetDetailTest, ARemovalWithABusyRereadIsSentOnceAndCountsAsItsOwnChange)
{
    loadDetail(detailNamed(u"Food"_s));
    // The removal stays unanswered for now, which is why the transfer below is turned down at
    // once.
    auto removing = m_model->removeMember(m_model->detail()->members.first());
    EXPECT_FALSE(runTask(m_model->transferOwnership(m_model->detail()->members.last())))
            << "one change at a time";
    m_service->nothings.answer(0, {});
    // The removal has succeeded and the read that follows it is refused as busy. The retry repeats
    // that read alone, as removing the member a second time would be a new request for something
    // already done.
    m_service->details.fail(1, sharedBudgetRefusal(409, u"transaction_busy"_s));
    m_service->waits.answer(0, {});
    m_service->details.answer(2, detailNamed(u"Fewer"_s));
    EXPECT_TRUE(runTask(std::move(removing)));
    EXPECT_EQ(m_service->nothings.count(), 1) << "the removal that succeeded is not sent again";
    EXPECT_EQ(m_service->details.count(), 3) << "the first load and two reads";
    EXPECT_EQ(m_model->detail()->name, u"Fewer"_s);
    EXPECT_FALSE(m_model->error());
    EXPECT_FALSE(m_model->isWorking());
    // The removal raises the stale count and the model's own count together. While both are 1, a
    // reload has nothing to fetch; a stale count of 2 against an own count of 1 means that
    // something changed elsewhere.
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
    EXPECT_EQ(m_model->ownChangeCount(), 1);

    runTask(m_model->reloadIfChangedElsewhere());
    EXPECT_EQ(m_service->details.count(), 3) << "its own change loads nothing";
    m_changes->setSharedBudgetsStaleCount(2);
    auto reloading = m_model->reloadIfChangedElsewhere();
    // The reload above is still waiting for its answer, yet this second call sends no request,
    // since the same change is already being fetched.
    runTask(m_model->reloadIfChangedElsewhere());
    EXPECT_EQ(m_service->details.count(), 4) << "a change elsewhere loads once";
    m_service->failUnanswered();
    runTask(std::move(reloading));
}

TEST_F(SharedBudgetDetailTest, LeavingAndInvitingAnnounceAsTheyShould)
{
    loadDetail(detailNamed(u"Food"_s));
    auto inviting = m_model->createInvite();
    m_service->invites.answer(0, {});
    EXPECT_TRUE(runTask(std::move(inviting)));
    // An invitation leaves the stale count alone, whereas leaving the budget raises it.
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 0);

    auto refused = m_model->leave();
    m_service->nothings.fail(0, sharedBudgetRefusal(400, u"owner_cannot_leave"_s));
    EXPECT_FALSE(runTask(std::move(refused)));
    EXPECT_FALSE(m_model->isGone());
    EXPECT_EQ(m_model->error(),
              u"Hand the budget to someone else or delete it before you leave."_s);

    // The fixture lets go of the model while the request is open. The task must still finish and
    // announce the change, and the weak pointer then shows that nothing keeps the model alive
    // afterwards.
    const std::weak_ptr<SharedBudgetDetailViewModel> watched = m_model;
    auto leaving = m_model->leave();
    m_model.reset();
    m_service->nothings.answer(1, {});
    EXPECT_TRUE(runTask(std::move(leaving)));
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1) << "announced after the screen went";
    EXPECT_TRUE(watched.expired());
}

TEST_F(SharedBudgetDetailTest, InvitingCountsOnlyActiveMembers)
{
    // Before a budget is loaded there is nothing to invite to. After that, the active members are
    // held against maxMembers: 3 active of 4 leave a place, 4 of 4 leave none.
    EXPECT_FALSE(m_model->canInvite());
    loadDetail(detailNamed(u"Food"_s, 4, 1));
    EXPECT_TRUE(m_model->canInvite());
    loadDetail(detailNamed(u"Food"_s, 4, 0));
    EXPECT_FALSE(m_model->canInvite());
}

} // namespace SharedBudgetDetailViewModelTests
