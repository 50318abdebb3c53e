// Every shared instance the application composes either is cleared by the sign-out walk or says,
// where it is installed, that it holds nothing of a user; and those the walk clears hold nothing of
// the last user once it has run.
#include "App/Composition.h"

#include "Models/TransactionChanges.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/SignOutRegistry.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Looks for an exact match among the names of the walk's members, so a misspelt declaration counts
// as not held.
bool walkHolds(QLatin1StringView member)
{
    const auto members = signOutRegistry();
    return std::ranges::any_of(members,
                               [&](const SignOutMember &each) { return each.name == member; });
}

TEST(SharedInstanceSignOutTest, EveryComposedInstanceIsClearedByTheWalkOrHoldsNothingOfAUser)
{
    // Counted over the whole list, because a check of single entries could not notice that nothing
    // runs the walk, or that two entries do.
    int walkRunners = 0;
    for (const SharedDeclaration &declared : composedDeclarations()) {
        switch (declared.signOut.kind()) {
        case SignOutRole::Kind::clearedByTheWalk:
            for (const QLatin1StringView member : declared.signOut.members()) {
                // The check is not fatal, so one run reports every absent member. An instance
                // declared under a name the walk lacks would have nothing to clear it under that
                // name at sign-out.
                EXPECT_TRUE(walkHolds(member))
                        << std::string(declared.type.data(), declared.type.size())
                        << " is declared cleared by the sign-out member "
                        << std::string(member.data(), member.size())
                        << ", which the walk does not hold";
            }
            break;
        case SignOutRole::Kind::runsTheWalk:
            ++walkRunners;
            EXPECT_EQ(declared.type, "AppRouter"_L1) << "only the router runs the sign-out";
            break;
        case SignOutRole::Kind::holdsNothingOfAUser:
            break;
        }
    }
    EXPECT_EQ(walkRunners, 1);
}

TEST(SharedInstanceSignOutTest, EachTypeIsDeclaredOnce)
{
    QStringList types;
    for (const SharedDeclaration &declared : composedDeclarations())
        types << QString(declared.type);
    // removeDuplicates() shortens the list in place, so the size is taken beforehand: the names A,
    // B, A give 3 and then 2.
    const auto count = types.size();
    types.removeDuplicates();
    EXPECT_EQ(types.size(), count) << types.join(u", ").toStdString();
}

// Describes one piece of shared state to be filled and then checked. Both steps are functions
// because the table is built before the tests run; the shared instances are looked up inside the
// test and not at start-up.
struct ScreenStateCase
{
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores
    // and wants each name once.
    std::string name;
    // Leaves what a signed-in user's screens would.
    std::function<void()> useAsTheFirstUser;
    // Whether nothing of that is left.
    std::function<bool()> holdsNothingOfTheUser;
};

Transaction firstUsersPayment()
{
    Transaction payment;
    payment.id = u"txn-quick-1"_s;
    payment.transactionDate = u"2026-12-01T09:00:00Z"_s;
    payment.amount = u"-1043.43"_s;
    payment.transactionType = u"debit"_s;
    payment.description = u"PAYMENT TO LOW RATE VISA"_s;
    return payment;
}

// Both steps of a case need the same object, one to queue it and the other to ask for it. A static
// made on first use gives them that and outlives the test.
QObject &waitingSheet()
{
    static QObject sheet;
    return sheet;
}

const ScreenStateCase screenStateCases[] = {
        {"TheInspectorShowingATransaction",
         [] { TransactionInspector::shared()->openTransaction(firstUsersPayment()); },
         [] {
             const auto inspector = TransactionInspector::shared();
             return !inspector->isOpen() && !inspector->transaction();
         }},
        {"TheLastChangedTransaction",
         [] {
             const auto changes = TransactionChanges::shared();
             changes->setUpdated(firstUsersPayment());
             // The updated transaction and the replaced ID are separate fields, so both are set
             // and both must be gone; a walk that cleared just one would fail the check.
             changes->setReplacedID(u"txn-quick-1"_s);
         },
         [] {
             const auto changes = TransactionChanges::shared();
             return !changes->updated() && !changes->replacedID();
         }},
        {"TheSectionAndTheScreensAskedFor",
         [] {
             const auto tabs = TabRouter::shared();
             tabs->setSelection(MainSection::budgets);
             tabs->setBudgetsSegment(TabRouter::BudgetsSegment::goals);
             tabs->setGoalToOpen(u"goal-quick-1"_s);
             tabs->setBudgetToOpen(u"budget-quick-1"_s);
             tabs->setShowRecurringExpenses(true);
         },
         [] {
             const auto tabs = TabRouter::shared();
             // A newly built router supplies the starting section, so the check follows the
             // default instead of naming a section.
             const TabRouter firstLaunch;
             return tabs->selection() == firstLaunch.selection() && !tabs->budgetsSegment()
                     && !tabs->goalToOpen() && !tabs->budgetToOpen()
                     && !tabs->showRecurringExpenses();
         }},
        {"TheSettingsTabAndAnOpenRequest",
         [] { SettingsRouter::shared()->requestOpen(SettingsTab::account); },
         [] {
             const auto router = SettingsRouter::shared();
             return router->selection() == SettingsRouter().selection()
                     && !router->isOpenRequested();
         }},
        // A prompt of the home screen waiting behind a sheet, in each window; the windows' hosts
        // take away the sheets they show when asked to (SheetHostTest).
        {"ASheetWaitingForItsTurn",
         [] {
             for (PresentedSheets *sheets :
                  {PresentedSheets::main(), PresentedSheets::secondary()}) {
                 // A sheet is reported in the window first, so that the prompt stays queued behind
                 // it instead of getting its turn.
                 sheets->sheetDidAppear();
                 sheets->awaitTurn(&waitingSheet(), 0, [] {});
             }
         },
         [] {
             return !PresentedSheets::main()->isWaiting(&waitingSheet())
                     && !PresentedSheets::secondary()->isWaiting(&waitingSheet());
         }},
};

class ScreenStateSignOutTest : public testing::TestWithParam<ScreenStateCase>
{
};

TEST_P(ScreenStateSignOutTest, TheWalkLeavesNothingOfTheUser)
{
    GetParam().useAsTheFirstUser();
    // Makes sure that the first step left something behind; without this, a case that filled
    // nothing would pass for a successful sign-out.
    ASSERT_FALSE(GetParam().holdsNothingOfTheUser());

    // Runs the entire walk and not just the member that matters to this case. The instances are
    // shared by the whole process, so cases run in one process work on the same objects.
    clearSignOutRegistry();
    // Gives work that clearing may have posted to the event loop its turn before the final look.
    QCoreApplication::processEvents();

    EXPECT_TRUE(GetParam().holdsNothingOfTheUser());
}

INSTANTIATE_TEST_SUITE_P(SharedScreenStates, ScreenStateSignOutTest,
                         testing::ValuesIn(screenStateCases),
                         [](const testing::TestParamInfo<ScreenStateCase> &testCase) {
                             return testCase.param.name;
                         });

} // namespace
