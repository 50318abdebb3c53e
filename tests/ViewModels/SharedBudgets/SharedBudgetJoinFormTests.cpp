/*
 * Follows the form that joins a shared budget with an invitation code, including the consent it
 * may need first. When the service refuses a join with consent_required, the form asks for its
 * consent sheet instead of showing an error, and joinAfterConsent sends the join again if the
 * answer was yes. The requests belong to a shared model, so a join can finish after its form has
 * gone.
 */
#include "ViewModels/SharedBudgets/SharedBudgetJoinForm.h"

#include "Models/TransactionChanges.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace SharedBudgetJoinFormTests {

class SharedBudgetJoinFormTest : public ::testing::Test
{
protected:
    void TearDown() override { m_service->failUnanswered(); }

    // The form comes back with its preview, request 0, already answered. The model takes m_service
    // and m_changes at this point, so a test that replaces either must do so before calling this.
    std::unique_ptr<SharedBudgetJoinForm> makeForm()
    {
        auto form = std::make_unique<SharedBudgetJoinForm>(
                SharedBudgetJoinViewModel::create(QString(), m_service, m_changes));
        form->start(u"abcd 1234"_s);
        m_service->previews.answer(0, {.name = u"Flat food"_s});
        return form;
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST_F(SharedBudgetJoinFormTest, AConsentAnswerIsSentOnceAndOnlyAYesJoinsWhenTheSheetGoes)
{
    for (const bool granted : {false, true}) {
        // Each round gets its own service, so its request indexes start at 0 and its counts do not
        // include those of the round before.
        m_service = std::make_shared<FakeSharedBudgetService>();
        const auto form = makeForm();
        QSignalSpy joined(form.get(), &SharedBudgetJoinForm::joined);
        QSignalSpy answered(form->consent(), &ConsentDisclosureForm::answered);
        QSignalSpy asked(form.get(), &SharedBudgetJoinForm::consentRequested);
        form->join();
        m_service->joins.fail(0, sharedBudgetRefusal(403, u"consent_required"_s));
        ASSERT_TRUE(TestSupport::runUntil([&asked] { return asked.count() == 1; }));
        EXPECT_EQ(asked.first().first().value<ConsentDisclosureForm *>(), form->consent());
        EXPECT_FALSE(form->model()->error());
        form->loadConsent();
        m_service->consents.answer(
                0,
                {.granted = false, .answered = false, .disclosure = {.title = u"Share budgets"_s}});
        ASSERT_TRUE(TestSupport::runUntil([&form] { return form->consent()->hasDisclosure(); }));

        // As the consent sheet does when it goes, which can be at the very announcement.
        QObject::connect(form->consent(), &ConsentDisclosureForm::answered, form.get(),
                         [&form] { form->joinAfterConsent(); });
        form->consent()->setAccepted(true);
        if (granted)
            form->consent()->agree();
        else
            form->consent()->decline();
        // This second answer comes while the first is still being saved. It must send nothing, or
        // a no could be followed by a yes.
        form->consent()->agree();
        ASSERT_EQ(m_service->consentSaves.count(), 1);
        m_service->consentSaves.answer(0, {});
        ASSERT_TRUE(TestSupport::runUntil([&answered] { return answered.count() == 1; }));
        // The connected handler has already made this call at the announcement. Calling it again
        // must not join twice: after a yes there are 2 joins, the refused one and its repeat, and
        // after a no there is still 1.
        form->joinAfterConsent();
        EXPECT_EQ(m_service->joins.count(), granted ? 2 : 1) << granted;
        if (granted) {
            m_service->joins.answer(1, {.id = u"b9"_s});
            ASSERT_TRUE(TestSupport::runUntil([&joined] { return joined.count() == 1; }));
            EXPECT_EQ(joined.first().first().toString(), u"b9"_s);
        }
        EXPECT_EQ(m_service->consentSaves.count(), 1);
        // TearDown reaches just the last service, so the requests of this round are ended here.
        m_service->failUnanswered();
    }
}

TEST_F(SharedBudgetJoinFormTest, AJoinOutlivingItsSheetAnnouncesItselfButOpensNothing)
{
    auto form = makeForm();
    QSignalSpy joined(form.get(), &SharedBudgetJoinForm::joined);
    // Holding the model keeps it alive past the reset below, so the form alone goes while the join
    // is open.
    const std::shared_ptr<SharedBudgetJoinViewModel> model = form->model()->shared_from_this();
    form->join();
    ASSERT_EQ(m_service->joins.count(), 1);
    form.reset();

    // The count is taken before the answer, so the rise by one can be put down to this join.
    const int stale = m_changes->sharedBudgetsStaleCount();
    m_service->joins.answer(0, {.id = u"b9"_s});
    ASSERT_TRUE(TestSupport::runUntil(
            [this, stale] { return m_changes->sharedBudgetsStaleCount() == stale + 1; }));
    EXPECT_TRUE(joined.isEmpty());
}

} // namespace SharedBudgetJoinFormTests
