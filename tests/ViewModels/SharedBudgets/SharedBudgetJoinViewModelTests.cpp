/*
 * Drives the model behind joining a shared budget by code, from tidying what was typed, through
 * the preview lookup, to the join and its consent step. The fake service holds each request open
 * until a test answers or fails it by index, so a test decides when an answer lands, even after a
 * newer request or after the model was let go. The usual order is to start the task, answer its
 * request and then run the task to its end. A change counter shared with the model tells whether a
 * join was announced.
 */
#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"

#include "Models/TransactionChanges.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace SharedBudgetJoinViewModelTests {

class SharedBudgetJoinViewModelTest : public ::testing::Test
{
protected:
    // Ends the requests a test left open, such as the preview lookup that the join tests start but
    // do not answer.
    void TearDown() override { m_service->failUnanswered(); }

    std::shared_ptr<SharedBudgetJoinViewModel> makeModel(const QString &code = QString())
    {
        return SharedBudgetJoinViewModel::create(code, m_service, m_changes);
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST(SharedBudgetJoinCodes, CodesAreKeptCanonical)
{
    struct Case
    {
        QString written;
        QString code;
    };
    // White space is dropped, letters go to upper case and the rest is cut to eight characters:
    // "ab\tcd\n12 34 99" becomes ABCD123499 and then ABCD1234. A link gives its last path part,
    // with or without a closing slash. Slashes alone do not make a link, so "ab/cd/efgh" is cut to
    // AB/CD/EF.
    const Case cases[] = {
            {u"abcd 1234"_s, u"ABCD1234"_s},
            {u"ab\tcd\n12 34 99"_s, u"ABCD1234"_s},
            {u"https://example.test/join/abcd1234"_s, u"ABCD1234"_s},
            {u" https://example.test/j/abcd1234/ \n"_s, u"ABCD1234"_s},
            {u"AB/../CD"_s, u"AB/../CD"_s},
            {u"ab/cd/efgh"_s, u"AB/CD/EF"_s},
            {u"ñandú-12"_s, u"ÑANDÚ-12"_s},
    };
    for (const Case &c : cases) {
        FakeSharedBudgetService service;
        // The service is a local object, so the shared pointer gets a deleter that does nothing;
        // the default one would delete memory that was not allocated with new.
        const auto model = SharedBudgetJoinViewModel::create(
                c.written,
                std::shared_ptr<SharedBudgetServicing>(&service, [](SharedBudgetServicing *) {}),
                std::make_shared<TransactionChanges>());
        EXPECT_EQ(model->code(), c.code) << c.written.toStdString();
        // A complete code starts a lookup on creation, so that request is ended while the local
        // service still exists.
        service.failUnanswered();
    }
}

TEST_F(SharedBudgetJoinViewModelTest, EachCodeChangeLooksUpOnceAndDropsTheLastLookup)
{
    const auto model = makeModel();
    EXPECT_EQ(m_service->previews.count(), 0) << "an empty code looks nothing up";
    model->setCode(u"abcd 123"_s);
    EXPECT_EQ(m_service->previews.count(), 0) << "seven characters look nothing up";
    EXPECT_FALSE(model->canJoin());

    model->setCode(u"abcd 1234"_s);
    EXPECT_EQ(model->code(), u"ABCD1234"_s);
    EXPECT_EQ(m_service->lookedUpCodes, QStringList {u"ABCD1234"_s});
    EXPECT_TRUE(model->canJoin());

    // Cut to eight characters this is the code already set, yet it counts as a change: request 1
    // replaces request 0, whose late answer must then be ignored.
    model->setCode(u"ABCD12345"_s);
    EXPECT_EQ(model->code(), u"ABCD1234"_s) << "a ninth character is dropped";
    EXPECT_EQ(m_service->previews.count(), 2) << "and the code is looked up again";
    m_service->previews.answer(0, {.name = u"Old"_s});
    EXPECT_FALSE(model->preview()) << "the dropped lookup's answer changes nothing";
    EXPECT_FALSE(model->previewFailure());

    model->setCode(u"WXYZ9876"_s);
    // Index 2 is the third lookup, after the two for ABCD1234.
    m_service->previews.fail(2, sharedBudgetRefusal(404, u"invalid_code"_s));
    EXPECT_TRUE(model->previewFailure());
    EXPECT_FALSE(model->error()) << "a failed lookup is no join error";
    EXPECT_TRUE(model->canJoin()) << "a code that did not look up may still be sent";
}

TEST_F(SharedBudgetJoinViewModelTest, AJoinAnnouncesItselfOnceAndEvenAfterTheSheetWent)
{
    auto model = makeModel(u"ABCD1234"_s);
    EXPECT_EQ(m_service->previews.count(), 1) << "a complete first code looks up at once";
    auto joining = model->join();
    EXPECT_TRUE(model->isJoining());
    // Lets go of the test's only reference while the join is still out. The task must finish
    // without it and still mark the shared budgets stale once.
    model.reset();
    SharedBudgetDetail joined {.id = u"b1"_s, .name = u"Food"_s};
    m_service->joins.answer(0, joined);
    runTask(std::move(joining));
    EXPECT_EQ(m_service->joinedCodes, QStringList {u"ABCD1234"_s});
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
}

TEST_F(SharedBudgetJoinViewModelTest, AJoinIsNeverRetriedAndEndsOnceJoined)
{
    const auto model = makeModel(u"ABCD1234"_s);
    auto refused = model->join();
    // A refusal ends the join with a message and without a second request. Only another call to
    // join sends one, and that call clears the message before its answer is in.
    m_service->joins.fail(0, sharedBudgetRefusal(409, u"already_member"_s));
    runTask(std::move(refused));
    EXPECT_EQ(m_service->joins.count(), 1);
    EXPECT_EQ(model->error(), u"You are already in this budget."_s);
    EXPECT_FALSE(model->isJoining());

    auto joining = model->join();
    EXPECT_FALSE(model->error());
    m_service->joins.answer(1, {.id = u"b1"_s});
    runTask(std::move(joining));
    EXPECT_TRUE(model->hasJoined());
    EXPECT_FALSE(model->canJoin());
    // Once joined, a further call ends without a request, so neither the request count nor the
    // stale count moves.
    runTask(model->join());
    EXPECT_EQ(m_service->joins.count(), 2);
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
}

TEST_F(SharedBudgetJoinViewModelTest, AJoinAskingForConsentJoinsAgainOnlyAfterAYes)
{
    for (const bool granted : {false, true}) {
        FakeSharedBudgetService service;
        const auto model = SharedBudgetJoinViewModel::create(
                u"ABCD1234"_s,
                std::shared_ptr<SharedBudgetServicing>(&service, [](SharedBudgetServicing *) {}),
                m_changes);
        QSignalSpy asked(model.get(), &SharedBudgetJoinViewModel::consentRequired);
        auto joining = model->join();
        // This refusal comes out as a signal and leaves no error text, unlike the 409 in the test
        // above.
        service.joins.fail(0, sharedBudgetRefusal(403, u"consent_required"_s));
        runTask(std::move(joining));
        EXPECT_EQ(asked.count(), 1);
        EXPECT_FALSE(model->error());

        auto asking = model->loadConsent();
        service.consents.answer(0, {.granted = false, .answered = false, .disclosure = {}});
        runTask(std::move(asking));
        runTask(model->loadConsent());
        EXPECT_EQ(service.consents.count(), 1) << "consent already known is not asked again";

        auto answering = model->setConsent(granted);
        service.consentSaves.answer(0, {});
        runTask(std::move(answering));
        // No consent is held after the save, whichever answer was given.
        EXPECT_FALSE(model->consent());

        auto joiningAgain = model->joinAfterConsent();
        // Checked before the task is run: a yes has already sent the second join, while a no
        // leaves the count at one.
        EXPECT_EQ(service.joins.count(), granted ? 2 : 1) << granted;
        // After a yes this fails the second join. The next call still sends nothing, so the owed
        // join is used up by the attempt and not by its success.
        service.failUnanswered();
        runTask(std::move(joiningAgain));
        runTask(model->joinAfterConsent());
        EXPECT_EQ(service.joins.count(), granted ? 2 : 1) << "the owed join is sent once";
    }
}

TEST_F(SharedBudgetJoinViewModelTest, AnsweringTheConsentAgainTakesBackItsFailure)
{
    const auto model = makeModel(u"ABCD1234"_s);
    auto failing = model->setConsent(true);
    m_service->consentSaves.fail(0);
    runTask(std::move(failing));
    ASSERT_TRUE(model->error());

    auto answering = model->setConsent(true);
    // The old failure goes as soon as the new save starts, before its answer.
    EXPECT_FALSE(model->error());
    m_service->consentSaves.answer(1, {});
    runTask(std::move(answering));
    EXPECT_FALSE(model->error());
}

} // namespace SharedBudgetJoinViewModelTests
