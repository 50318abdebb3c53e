/*
 * Drives a TaxTimeViewModel against a FakeTaxService whose requests stay open until a test answers
 * or fails them by index, so the model can be inspected between two steps of a load. A load asks
 * for the status, then the profile, the occupations and, where there is an occupation, the
 * estimate; answering one lets the model run on to the next. Indexes count per kind of request
 * over the life of the fake, so a second load's status is number 1. The chosen country lives in
 * the shared TaxCountrySelection, outside the model, and has to be reset between tests.
 */
#include "ViewModels/Tax/TaxTimeViewModel.h"

#include "FakeTaxService.h"
#include "Networking/APIError.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/SignOutRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives an available status offering AU and US unless other codes are passed. An empty list stands
// for a service that has no jurisdiction to offer.
TaxStatus taxTimeStatus(std::optional<QString> selected, std::optional<QString> market,
                        QStringList codes = {u"AU"_s, u"US"_s})
{
    TaxStatus made {.available = true, .market = market, .selected = selected};
    for (const QString &code : codes)
        made.jurisdictions << TaxJurisdictionOption {code, code, u"AUD"_s, std::nullopt};
    return made;
}

TaxRefundEstimate estimate(const QString &total)
{
    TaxRefundEstimate made;
    made.occupation = u"nurse"_s;
    made.totalCandidates = total;
    return made;
}

class TaxTimeViewModelTest : public LanguageTest
{
protected:
    // The body runs before the members are destroyed, so requests a test left open end while the
    // model and the service still exist. The shared selection outlives the fixture and would
    // otherwise carry a country into the next test.
    ~TaxTimeViewModelTest() override
    {
        m_service->failUnanswered();
        TaxCountrySelection::shared()->setChosen(std::nullopt);
    }

    // Answers the load's requests in order, each once it is asked for.
    void answerLoad(const TaxStatus &answer, std::optional<QString> occupation = u"nurse"_s)
    {
        // The last request of each kind is the one answered, which lets this helper serve a second
        // or restarted load too. The order matters: the profile request exists only after the
        // status is answered, so its count has to be read after that.
        m_service->statuses.answer(m_service->statuses.count() - 1, answer);
        m_service->profiles.answer(m_service->profiles.count() - 1, {occupation});
        m_service->occupations.answer(m_service->occupations.count() - 1,
                                      {{{u"nurse"_s, u"Nurse"_s, u"cross"_s}}});
        // Without an occupation the load asks for no estimate, and the last index would then point
        // at an earlier load's request or at -1.
        if (occupation)
            m_service->estimates.answer(m_service->estimates.count() - 1, estimate(u"100"_s));
    }

    // Declared before the model, whose initializer takes it.
    const std::shared_ptr<FakeTaxService> m_service = std::make_shared<FakeTaxService>();
    TaxTimeViewModel m_model {m_service};
};

// A country the service reports as selected becomes the shared choice when it differs from the
// market, or when no market is given, and a choice made earlier wins over it. With US as both
// selected and market nothing is adopted, and the model shows AU, the first option listed. With no
// choice and no options there is no country to show.
TEST_F(TaxTimeViewModelTest, TheServicesSelectionIsAdoptedOnlyWhereItIsNotTheMarket)
{
    TaxCountrySelection::shared()->setChosen(u"GB"_s);
    TaxTimeViewModel another(m_service);
    EXPECT_EQ(TaxCountrySelection::shared()->chosen(), std::nullopt) << "a new model forgets it";
    const struct
    {
        const char *name;
        std::optional<QString> chosenBefore;
        TaxStatus status;
        std::optional<QString> chosen;
        std::optional<QString> selectedCountry;
    } cases[] = {
            {"selected is the market", std::nullopt, taxTimeStatus(u"US"_s, u"US"_s), std::nullopt,
             u"AU"_s},
            {"selected differs", std::nullopt, taxTimeStatus(u"US"_s, u"AU"_s), u"US"_s, u"US"_s},
            {"selected without a market", std::nullopt, taxTimeStatus(u"US"_s, std::nullopt),
             u"US"_s, u"US"_s},
            {"a switch made earlier", u"AU"_s, taxTimeStatus(u"US"_s, u"GB"_s), u"AU"_s, u"AU"_s},
            {"nothing to go by", std::nullopt, taxTimeStatus(std::nullopt, u"AU"_s, {}),
             std::nullopt, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto service = std::make_shared<FakeTaxService>();
        TaxTimeViewModel model(service);
        // Set after the model is constructed, because the constructor clears the shared choice and
        // would wipe the case's starting value.
        TaxCountrySelection::shared()->setChosen(testCase.chosenBefore);
        auto loading = model.load();
        service->statuses.answer(0, testCase.status);
        EXPECT_EQ(TaxCountrySelection::shared()->chosen(), testCase.chosen);
        EXPECT_EQ(model.selectedCountry(), testCase.selectedCountry);
        // Answering the status leaves the load waiting on its next request, which is ended here
        // before this round's model goes out of scope.
        service->failUnanswered();
    }
}

// Each count is read just before the answer that should release the next request, so requests sent
// side by side would fail here.
TEST_F(TaxTimeViewModelTest, ALoadAsksOneThingAfterAnother)
{
    auto loading = m_model.load();
    EXPECT_EQ(m_service->profiles.count(), 0);
    m_service->statuses.answer(0, taxTimeStatus(u"US"_s, u"AU"_s));
    EXPECT_EQ(m_service->occupations.count(), 0);
    m_service->profiles.answer(0, {u"nurse"_s});
    EXPECT_EQ(m_service->estimates.count(), 0);
    m_service->occupations.answer(0, {{{u"nurse"_s, u"Nurse"_s, u"cross"_s}}});
    ASSERT_EQ(m_service->estimates.count(), 1);
    m_service->estimates.answer(0, estimate(u"100"_s));
    EXPECT_TRUE(loading.isReady());
    EXPECT_EQ(m_model.estimate()->totalCandidates, u"100"_s);
    EXPECT_FALSE(m_model.isLoading());

    // The second load stops after the occupations. The estimate count stays at 1, which is the
    // first load's request.
    auto withoutOccupation = m_model.load();
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s), std::nullopt);
    EXPECT_EQ(m_service->estimates.count(), 1) << "no occupation, no estimate";
    EXPECT_FALSE(m_model.isLoading());
}

// A failed profile request ends the load with an error but keeps the two jurisdictions the status
// had already delivered. An unavailable status ends it as well, without an error and without
// asking for a profile: that count stays at the 1 from the first load.
TEST_F(TaxTimeViewModelTest, ALoadEndsAtTheFirstFailureOrWhereTheToolsDoNotApply)
{
    auto loading = m_model.load();
    m_service->statuses.answer(0, taxTimeStatus(u"US"_s, u"AU"_s));
    m_service->profiles.fail(0);
    EXPECT_EQ(m_model.errorText(),
              u"Couldn't load your tax estimate. Press Ctrl-R to try again."_s);
    EXPECT_EQ(m_model.jurisdictions().size(), 2) << "what the load stored stays";
    EXPECT_FALSE(m_model.isLoading());

    auto again = m_model.load();
    EXPECT_TRUE(m_model.errorText().isEmpty()) << "a load starts without the old failure";
    m_service->statuses.answer(1, {.available = false});
    EXPECT_TRUE(m_model.unavailable());
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(m_service->profiles.count(), 1);
    EXPECT_TRUE(m_model.errorText().isEmpty());
}

// A recalculation asked for while work is running is noted rather than sent, and however many are
// noted, a single request follows. Estimate 0 belongs to the load, 1 to the call made during it,
// and 2 covers the three calls made while 1 was open.
TEST_F(TaxTimeViewModelTest, RecalculationsAskedMeanwhileBecomeOneMoreRequest)
{
    auto refreshing = m_model.refresh();
    auto askedDuringLoad = m_model.recalculate();
    EXPECT_TRUE(m_model.needsRecalculation());
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    ASSERT_EQ(m_service->estimates.count(), 2) << "the load's estimate, then one recalculation";
    EXPECT_TRUE(m_model.isRecalculating());

    auto first = m_model.recalculate();
    auto second = m_model.recalculate();
    auto third = m_model.recalculate();
    // The repeat goes out even though the request before it failed, and that failure's message is
    // gone by the time the repeat is waiting.
    m_service->estimates.fail(1);
    ASSERT_EQ(m_service->estimates.count(), 3) << "three asked meanwhile, one request";
    EXPECT_TRUE(m_model.errorText().isEmpty()) << "cleared before the repeat";
    m_service->estimates.answer(2, estimate(u"120"_s));
    EXPECT_TRUE(refreshing.isReady());
    EXPECT_FALSE(m_model.isRecalculating());
    EXPECT_EQ(m_model.estimate()->totalCandidates, u"120"_s);
    EXPECT_EQ(m_service->estimates.count(), 3);
}

// The wording depends on whether an estimate is on screen: without one the message says it could
// not be worked out, with one it says the figure below is from before. The failed first try took
// estimate 0 and the load took 1, so the last recalculation is 2.
TEST_F(TaxTimeViewModelTest, AFailedRecalculationSaysWhetherTheEstimateShownIsOld)
{
    auto noEstimate = m_model.recalculate();
    m_service->estimates.fail(0);
    EXPECT_EQ(m_model.errorText(), u"Couldn't work out the estimate. Press Ctrl-R to try again."_s);

    auto loading = m_model.load();
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    auto withEstimate = m_model.recalculate();
    m_service->estimates.fail(2);
    EXPECT_EQ(m_model.errorText(), u"Couldn't recalculate. The estimate below is from before."_s);
    EXPECT_EQ(m_model.estimate()->totalCandidates, u"100"_s);
}

// The service words the occupations and the estimate in the language asked for. A load a switch
// overtakes is cancelled and goes on anew under its loading state; a model at rest asks again as
// a refresh, with the estimate shown until the answers come and when they fail.
TEST_F(TaxTimeViewModelTest, ASwitchOfLanguageAsksAgainKeepingTheEstimateShown)
{
    // Storing a choice does not switch the language by itself; the translator's refresh makes it
    // take effect and sets the model asking again.
    const auto switchTo = [](const QString &choice) {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    };
    AppTranslator::shared()->refresh();
    auto loading = m_model.load();
    m_service->statuses.answer(0, taxTimeStatus(u"US"_s, u"AU"_s));
    ASSERT_EQ(m_service->profiles.count(), 1);
    switchTo(u"es"_s);
    EXPECT_TRUE(m_service->profiles.hasEnded(0)) << "the read in the old language is cancelled";
    EXPECT_TRUE(m_model.isLoading());
    // The caller's task spans the restart: it stays unfinished when the first attempt is cancelled
    // and completes with the second attempt's answers.
    EXPECT_FALSE(loading.isReady());
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    EXPECT_TRUE(loading.isReady());
    EXPECT_FALSE(m_model.isLoading());
    ASSERT_TRUE(m_model.estimate());
    EXPECT_EQ(m_service->statuses.count(), 2);

    switchTo(u"en"_s);
    ASSERT_EQ(m_service->statuses.count(), 3);
    EXPECT_EQ(m_model.occupationAnswer(), AnswerState::received);
    ASSERT_TRUE(m_model.estimate());
    // The failed refresh reports its error, yet the estimate of 100 and the received occupation
    // both survive it.
    m_service->statuses.fail(2);
    EXPECT_FALSE(m_model.isLoading());
    ASSERT_TRUE(m_model.estimate());
    EXPECT_EQ(m_model.estimate()->totalCandidates, u"100"_s);
    EXPECT_EQ(m_model.occupationAnswer(), AnswerState::received);
    EXPECT_EQ(m_model.errorText(),
              u"Couldn't load your tax estimate. Press Ctrl-R to try again."_s);
}

// A failed save leaves the picker open and the old occupation in place. A successful one keeps the
// user's chef even though the service replies teacher, closes the picker and drops the estimate,
// which was worked out for nurse. The estimate request that follows has its own failure message,
// since the occupation is saved by then.
TEST_F(TaxTimeViewModelTest, AnOccupationIsSavedAsPickedAndItsEstimateAskedFor)
{
    auto loading = m_model.load();
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    m_model.setChangingOccupation(true);

    auto refused = m_model.chooseOccupation(u"chef"_s);
    m_service->occupationSaves.fail(0);
    EXPECT_EQ(m_model.errorText(), u"Couldn't save your occupation."_s);
    EXPECT_TRUE(m_model.isChangingOccupation());
    EXPECT_EQ(m_model.occupation(), u"nurse"_s);

    auto saved = m_model.chooseOccupation(u"chef"_s);
    m_service->occupationSaves.answer(1, {u"teacher"_s});
    EXPECT_EQ(m_model.occupation(), u"chef"_s) << "what the user picked";
    EXPECT_FALSE(m_model.isChangingOccupation());
    EXPECT_EQ(m_model.estimate(), std::nullopt);
    m_service->estimates.fail(1);
    EXPECT_EQ(m_model.errorText(),
              u"Saved your occupation, but couldn't work out the estimate. Try Recalculate."_s);
    EXPECT_FALSE(m_model.isLoading());
    // The fake records attempts, so the refused save counts as well as the one that went through.
    EXPECT_EQ(m_service->savedOccupations, (QStringList {u"chef"_s, u"chef"_s}));
}

// The screen words its own failures: whatever the cause of an estimate that did not come, the
// failure reaches the screen as its sentence and the work ends.
TEST_F(TaxTimeViewModelTest, AnEstimateThatDoesNotComeIsShownAsAFailureWhateverItsCause)
{
    const struct
    {
        const char *name;
        // Held as an exception_ptr so that one table can carry unrelated types. The thrown int
        // does not derive from std::exception, so a handler for that base class alone would miss
        // it.
        std::exception_ptr cause;
    } causes[] = {
            {"a refusal with words",
             std::make_exception_ptr(APIError::serverError(409, u"Pick again."_s))},
            {"the service's own trouble",
             std::make_exception_ptr(APIError::serverError(500, std::nullopt))},
            {"no answer", std::make_exception_ptr(APIError::noResponse())},
            {"an unreadable answer", std::make_exception_ptr(APIError::decodingFailed(nullptr))},
            {"a failure of no standard type", std::make_exception_ptr(42)},
    };
    for (const auto &test : causes) {
        SCOPED_TRACE(test.name);
        const auto service = std::make_shared<FakeTaxService>();
        TaxTimeViewModel model(service);

        // No load comes first: saving an occupation and recalculating both work on a fresh model.
        // Estimate 0 follows the save, 1 fails with nothing shown, 2 succeeds to put 100 on
        // screen, and 3 fails over it.
        auto saving = model.chooseOccupation(u"chef"_s);
        service->occupationSaves.answer(0, {u"chef"_s});
        service->estimates.fail(0, test.cause);
        EXPECT_TRUE(saving.isReady());
        EXPECT_EQ(model.errorText(),
                  u"Saved your occupation, but couldn't work out the estimate. Try Recalculate."_s);
        EXPECT_FALSE(model.isLoading());

        auto withoutEstimate = model.recalculate();
        service->estimates.fail(1, test.cause);
        EXPECT_TRUE(withoutEstimate.isReady());
        EXPECT_EQ(model.errorText(),
                  u"Couldn't work out the estimate. Press Ctrl-R to try again."_s);
        EXPECT_FALSE(model.isRecalculating());

        auto answered = model.recalculate();
        service->estimates.answer(2, estimate(u"100"_s));
        auto withEstimate = model.recalculate();
        service->estimates.fail(3, test.cause);
        EXPECT_TRUE(withEstimate.isReady());
        EXPECT_EQ(model.errorText(), u"Couldn't recalculate. The estimate below is from before."_s);
        EXPECT_EQ(model.estimate()->totalCandidates, u"100"_s);
        EXPECT_FALSE(model.isRecalculating());
        service->failUnanswered();
    }
}

// Picking a country during a load, or picking the one already selected, sends no request, so the
// status count stays at 1. A real switch stores the choice and empties the old figures at once,
// before its own status request, the second, is answered.
TEST_F(TaxTimeViewModelTest, ASwitchClearsTheOldJurisdictionsFiguresAndIsRefusedWhileBusy)
{
    auto loading = m_model.load();
    auto refusedWhileLoading = m_model.selectCountry(u"AU"_s);
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    EXPECT_EQ(m_service->statuses.count(), 1);

    auto same = m_model.selectCountry(u"US"_s);
    EXPECT_EQ(m_service->statuses.count(), 1);

    auto switching = m_model.selectCountry(u"AU"_s);
    EXPECT_EQ(TaxCountrySelection::shared()->chosen(), u"AU"_s);
    EXPECT_EQ(m_model.selectedCountry(), u"AU"_s);
    EXPECT_EQ(m_model.estimate(), std::nullopt);
    EXPECT_EQ(m_model.occupation(), std::nullopt);
    EXPECT_TRUE(m_model.occupations().isEmpty());
    EXPECT_EQ(m_service->statuses.count(), 2);
}

// The load adopts US because it differs from the market AU, which gives the sign-out something to
// clear. If no entry carried this name the loop would do nothing and the last check would fail.
TEST_F(TaxTimeViewModelTest, SignOutForgetsTheJurisdiction)
{
    auto loading = m_model.load();
    answerLoad(taxTimeStatus(u"US"_s, u"AU"_s));
    ASSERT_EQ(TaxCountrySelection::shared()->chosen(), u"US"_s);
    // Runs the one matching entry, leaving the other registered state untouched.
    for (const auto &member : signOutRegistry()) {
        if (member.name == "TaxCountrySelection"_L1)
            member.clear();
    }
    EXPECT_EQ(TaxCountrySelection::shared()->chosen(), std::nullopt);
}

} // namespace
