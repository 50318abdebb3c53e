/*
 * Follows one consent form from empty, through the disclosure that a load of the budgets brings,
 * to an agreement that the service refuses to save: the form still announces an answer, and the
 * error is left on the budgets model.
 */
#include "ViewModels/SharedBudgets/SharedBudgetConsentForm.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace SharedBudgetConsentFormTests {

TEST(SharedBudgetConsentFormTest, TheDisclosureFillsInAndARefusedAnswerStillCloses)
{
    const auto service = std::make_shared<FakeSharedBudgetService>();
    SharedBudgetsViewModel budgets(service);
    SharedBudgetConsentForm form;
    form.setBudgets(&budgets);
    EXPECT_FALSE(form.hasDisclosure());

    auto loading = budgets.load();
    service->consents.answer(
            0,
            {.granted = false,
             .answered = false,
             .disclosure = {.title = u"Share budgets"_s, .decline = u"Not now"_s}});
    runTask(std::move(loading));
    EXPECT_EQ(form.title(), u"Share budgets"_s);
    EXPECT_TRUE(form.canDecline());
    EXPECT_FALSE(form.canAgree());

    // Until the form is marked accepted, canAgree is false, so this has to come before agree.
    form.setAccepted(true);
    QSignalSpy answered(&form, &ConsentDisclosureForm::answered);
    form.agree();
    // The answer counts as given while its save is still open, so declining is no longer possible
    // at this point.
    EXPECT_FALSE(form.canDecline());
    service->consentSaves.fail(0, sharedBudgetRefusal(500, u"down"_s));
    ASSERT_TRUE(runUntil([&] { return answered.count() == 1; }));
    EXPECT_EQ(service->consentAnswers, (QList<bool> {true}));
    EXPECT_TRUE(budgets.error());
    service->failUnanswered();
}

} // namespace SharedBudgetConsentFormTests
