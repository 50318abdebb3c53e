/*
 * Runs the tax screens and the pay form end to end over a fake service and fake waits, checking
 * what a press, a key or a save sends and what then shows. The usual path is: make a screen, let
 * it appear, answer its requests in the order it makes them, act on it, and settle the request
 * that follows. Requests stay open until a test answers them by index, so a test can look at the
 * state in between. The day clock, the language and the chosen country are shared beyond one
 * screen, so changes to them reach whatever runs next.
 */
#include "ViewModels/Tax/TaxPayForm.h"

#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Tax/TaxPaysScreen.h"
#include "ViewModels/Tax/TaxPaysViewModel.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Tax/TaxTimeScreen.h"
#include "ViewModels/Tax/TaxTimeViewModel.h"
#include "ViewModels/Tax/TaxWorldwideScreen.h"

#include "FakeTaxService.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Services/CategoryStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TaxScreensTests {

// The amount left is not zero, which together with the ledger's reasons makes the card offer
// reason chips. An empty employer gives a pay that messages call This pay.
TaxPay ledgerPay(const QString &id, const QString &employer, QStringList reasons = {})
{
    TaxPay made;
    made.id = id;
    made.employer = employer;
    made.payDate = u"2024-05-15"_s;
    made.earned = u"2500.00"_s;
    made.currency = u"AUD"_s;
    made.leftToExplain = u"120.00"_s;
    made.reasons = std::move(reasons);
    return made;
}

// The end is derived from the start's year: 2023-07-01 gives 2023 + 1 and so 2024-06-30. The years
// offered are the same whatever year is shown, with 2023-07-01 first, which matters to the test of
// the remembered year. The total is fixed and does not follow the pays passed in.
TaxPayLedger ledgerOf(const QString &fyStart, QList<TaxPay> pays)
{
    return {.fyStart = fyStart,
            .fyEnd = QString::number(fyStart.left(4).toInt() + 1) + u"-06-30"_s,
            .years = {{u"2023-07-01"_s, u"2024-06-30"_s}, {u"2022-07-01"_s, u"2023-06-30"_s}},
            .currency = u"AUD"_s,
            .total = u"2500.00"_s,
            .pays = std::move(pays),
            .reasons = {{u"k1"_s, u"Tax withheld"_s}, {u"k2"_s, u"Super"_s}},
            .id = std::nullopt};
}

// The ids run t0, t1, t2 by index, and tests toggle rows by these names.
TaxClaimableTransaction claimable(int index)
{
    return {.id = u"t"_s + QString::number(index),
            .date = u"2024-03-05"_s,
            .name = u"Scrubs Direct"_s,
            .amount = u"-45.90"_s,
            .currency = u"AUD"_s,
            .kind = std::nullopt,
            .suggestedKind = std::nullopt};
}

class TaxScreensTest : public LanguageTest
{
protected:
    // Settles what a test left open while the service and the waits still exist, so no suspended
    // task is left behind. The country choice is shared, so it is cleared for the next test.
    ~TaxScreensTest() override
    {
        m_service->failUnanswered();
        m_waits.failUnanswered();
        TaxCountrySelection::shared()->setChosen(std::nullopt);
    }

    // The pays screen showing the ledger, a year's start remembered or not.
    void showPays(TaxPaysScreen &screen, const TaxPayLedger &ledger, const QString &stored = {})
    {
        screen.appear(stored);
        // The newest request is the one this appearance made, even when another screen in the same
        // test asked before.
        m_service->ledgers.answer(m_service->ledgers.count() - 1, ledger);
    }

    // The pick screen's first page after its wait.
    void showPick(TaxPickScreen &screen, int rows)
    {
        screen.appear();
        // The first page also sits behind the delay, so no page request exists until this wait has
        // been answered.
        m_waits.answer(m_waits.count() - 1, {});
        // Always answers kinds request 0, so this helper fits one pick screen per test.
        m_service->kinds.answer(0, {{{u"uniform"_s, u"Uniforms"_s, {}}}});
        QList<TaxClaimableTransaction> page;
        for (int index = 0; index < rows; ++index)
            page << claimable(index);
        m_service->pages.answer(m_service->pages.count() - 1, {rows, std::nullopt, page});
    }

    // Gives the screen a delay that the test controls; the function keeps a pointer to the
    // fixture, so the screen must not outlive it. The lambda is not a coroutine itself but calls
    // one, whose frame holds its own copies of the delay and the token and so does not depend on
    // the lambda staying alive.
    TaxPickScreen::Sleep sleep()
    {
        return [this](std::chrono::milliseconds delay, Async::CancellationToken token) {
            return fakeWait(delay, std::move(token));
        };
    }

    // Ends when the test answers it, in place of the 300 ms.
    QCoro::Task<> fakeWait(std::chrono::milliseconds delay, Async::CancellationToken token)
    {
        // The length asked for is noted before suspending, so a test can check it although no time
        // passes.
        m_delays << delay;
        // The token travels with the pending wait, so that cancelling the screen's task reaches
        // it.
        auto waiting = m_waits.next(std::move(token));
        co_await waiting;
    }

    TestSupport::OfflineClient m_offlineClient;
    const std::shared_ptr<FakeTaxService> m_service = std::make_shared<FakeTaxService>();
    // Wait 0 is the one of the first page; each later change of query adds another.
    TestSupport::PendingAnswers<Nothing> m_waits;
    QList<std::chrono::milliseconds> m_delays;
};

TEST_F(TaxScreensTest, TypingQuicklyAsksOnceAfterTheLastKeyAndShowAndBackAsksForAll)
{
    TaxPickScreen screen({m_service, nullptr, CategoryStore::shared(), sleep()});
    // The testers check the models' signals and indexes from here on, so they are attached before
    // the first rows arrive.
    QAbstractItemModelTester rowsTester(screen.rows());
    QAbstractItemModelTester kindsTester(screen.kinds());
    QAbstractItemModelTester showTester(screen.showOptions());
    showPick(screen, 0);
    ASSERT_EQ(m_service->claimableCalls.size(), 1);

    for (const QString &typed : {u"a"_s, u"ab"_s, u"abc"_s})
        screen.setSearch(typed);
    // The three keys made waits 1 to 3. This loop answers 1 and 2, which must ask for nothing;
    // answering 3 sends the single request for abc.
    for (int wait = 1; wait < m_waits.count() - 1; ++wait)
        m_waits.answer(wait, {});
    EXPECT_EQ(m_service->claimableCalls.size(), 1) << "the waits of the earlier keys were dropped";
    m_waits.answer(m_waits.count() - 1, {});
    ASSERT_EQ(m_service->claimableCalls.size(), 2);
    EXPECT_EQ(m_service->claimableCalls.last().filters.search, u"abc"_s);
    EXPECT_TRUE(std::ranges::all_of(m_delays, [](auto delay) { return delay.count() == 300; }));

    // Going to picked and back within one delay leaves one request, and it carries no picked
    // filter.
    screen.setFilter(int(TaxPickViewModel::Filter::picked));
    screen.setFilter(int(TaxPickViewModel::Filter::all));
    m_waits.answer(m_waits.count() - 1, {});
    ASSERT_EQ(m_service->claimableCalls.size(), 3);
    EXPECT_EQ(m_service->claimableCalls.last().picked, std::nullopt);
}

TEST_F(TaxScreensTest, AChangeOfQueryStopsTheRequestInFlight)
{
    TaxPickScreen screen({m_service, nullptr, CategoryStore::shared(), sleep()});
    showPick(screen, 2);
    screen.setSearch(u"a"_s);
    m_waits.answer(m_waits.count() - 1, {});
    ASSERT_EQ(m_service->claimableCalls.size(), 2);

    // The request for a is already with the service, and the new key stops it at once, before the
    // new delay has ended. Its one row must therefore not replace the two on screen.
    screen.setSearch(u"ab"_s);
    m_service->pages.answer(1, {1, std::nullopt, {claimable(9)}});
    EXPECT_EQ(screen.rows()->rowCount(), 2) << "the stopped answer is not shown";
}

TEST_F(TaxScreensTest, ClearPickSendsNoKindAndAnnouncesTheSaveOnce)
{
    TaxPickScreen screen({m_service, nullptr, CategoryStore::shared(), sleep()});
    showPick(screen, 3);
    for (const QString &id : {u"t0"_s, u"t1"_s, u"t2"_s})
        screen.toggle(id);
    EXPECT_EQ(screen.markTitle(), u"Mark 3 as…"_s);

    // The spy starts after the rows were toggled, so its count covers the saves alone.
    QSignalSpy changed(&screen, &TaxPickScreen::changed);
    screen.mark({});
    ASSERT_EQ(m_service->picksCalls.size(), 1);
    EXPECT_EQ(m_service->picksCalls.first().kind, std::nullopt);
    m_service->picks.answer(0, {});
    // A successful save loads the list again; this page keeps t0, which the second half needs for
    // another toggle.
    m_service->pages.answer(m_service->pages.count() - 1, {3, std::nullopt, {claimable(0)}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(screen.selectedCount(), 0);

    screen.toggle(u"t0"_s);
    screen.mark(u"uniform"_s);
    // A failed save keeps the selection, so the user can press again without choosing the rows
    // anew.
    m_service->picks.fail(1);
    EXPECT_EQ(changed.count(), 1) << "a failed save is not announced";
    EXPECT_EQ(screen.selectedCount(), 1);
}

// The failed save's banner stays on screen across a change of language and reads in the new one.
TEST_F(TaxScreensTest, AFailedSavesBannerFollowsTheLanguage)
{
    TaxPickScreen screen({m_service, nullptr, CategoryStore::shared(), sleep()});
    showPick(screen, 1);
    screen.toggle(u"t0"_s);
    screen.mark(u"uniform"_s);
    m_service->picks.fail(0);
    EXPECT_EQ(screen.error(), u"Couldn't save your picks."_s);
    const struct
    {
        const char *language;
        QString error;
    } steps[] = {
            {"es", u"No se pudieron guardar tus marcas."_s},
            {"en", u"Couldn't save your picks."_s},
    };
    // No further save is made between the steps: the same failure is read again after each
    // refresh. A text fixed at the moment of failure would still be English in the Spanish step.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.language);
        storeChoice(QString::fromLatin1(step.language));
        AppTranslator::shared()->refresh();
        EXPECT_EQ(screen.error(), step.error);
    }
    storeChoice(u"system"_s);
    AppTranslator::shared()->refresh();
}

// A chip sends the whole new list of reasons, not the key that was pressed, and leaves the answer
// to a question unset. Reasons do not alter the estimate's inputs as a pay does, so the signal
// stays silent even after the ledger comes back.
TEST_F(TaxScreensTest, ReasonChipsSendTheToggledListAndNeverAnnounceAChange)
{
    const struct
    {
        const char *name;
        QStringList reasons;
        QString pressed;
        QStringList sent;
    } cases[] = {
            {"I don't know over itself", {u"unknown"_s}, u"unknown"_s, {}},
            {"I don't know over a reason", {u"k1"_s}, u"unknown"_s, {u"unknown"_s}},
            {"a reason over I don't know", {u"unknown"_s}, u"k2"_s, {u"k2"_s}},
    };
    for (const auto &testCase : cases) {
        TaxPaysScreen screen({m_service});
        QAbstractItemModelTester paysTester(screen.pays());
        QSignalSpy changed(&screen, &TaxPaysScreen::changed);
        showPays(screen,
                 ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p1"_s, u"Acme"_s, testCase.reasons)}));
        screen.pressReason(u"p1"_s, testCase.pressed);
        ASSERT_FALSE(m_service->changes.isEmpty()) << testCase.name;
        // An emptied list must still be sent as a list: the comparison fails if the field holds no
        // value at all, which would mean leaving the reasons alone.
        EXPECT_EQ(m_service->changes.last().reasons, testCase.sent) << testCase.name;
        EXPECT_FALSE(m_service->changes.last().notSeenAnswer.has_value()) << testCase.name;
        // All cases share one service, so the newest request is the one of this case's screen.
        m_service->writtenLedgers.answer(m_service->writtenLedgers.count() - 1,
                                         ledgerOf(u"2023-07-01"_s, {}));
        EXPECT_EQ(changed.count(), 0) << testCase.name;
    }
}

TEST_F(TaxScreensTest, AFailedChipShowsItsTextAndAnsweringSendsTheAnswerAlone)
{
    TaxPaysScreen screen({m_service});
    showPays(screen, ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p1"_s, u"Acme"_s)}));
    // Answering sets the answer field alone; a list of reasons sent along with it would count as a
    // second change.
    screen.pressAnswer(u"p1"_s, u"cash"_s);
    ASSERT_EQ(m_service->changes.size(), 1);
    EXPECT_EQ(m_service->changes.first().notSeenAnswer, std::optional<QString>(u"cash"_s));
    EXPECT_FALSE(m_service->changes.first().reasons.has_value());
    m_service->writtenLedgers.fail(0);
    // Without an answer the change may have landed: the ledger is asked for again.
    m_service->ledgers.answer(m_service->ledgers.count() - 1,
                              ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p1"_s, u"Acme"_s)}));
    // The ledger arriving after the failure must not wipe the message about it.
    EXPECT_FALSE(screen.error().isEmpty());
}

// The pay has no employer, so the message falls back to This pay. The pending removal is cleared
// on confirming, before the service has answered, and by the time the removal and the new ledger
// are in, one change has been announced.
TEST_F(TaxScreensTest, TheRemovalNamesThePayAndAnnouncesItOnceGone)
{
    TaxPaysScreen screen({m_service});
    showPays(screen, ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p1"_s, {})}));
    QSignalSpy changed(&screen, &TaxPaysScreen::changed);
    screen.requestRemoval(u"p1"_s);
    EXPECT_EQ(screen.removalMessage(), u"This pay will no longer count towards your estimate."_s);
    screen.confirmRemoval();
    EXPECT_FALSE(screen.hasPendingRemoval());
    m_service->removals.answer(0, {});
    m_service->ledgers.answer(m_service->ledgers.count() - 1, ledgerOf(u"2023-07-01"_s, {}));
    EXPECT_EQ(changed.count(), 1);
}

// The first year offered is the default, so it is not remembered: choosing it clears what was
// stored. Any other year is kept by its start, 2022-07-01 here, and handed to the next screen,
// which then asks for that year straight away.
TEST_F(TaxScreensTest, TheWindowKeepsAnyYearButTheFirstOffered)
{
    TaxPaysScreen screen({m_service});
    QAbstractItemModelTester yearsTester(screen.years());
    QSignalSpy stored(&screen, &TaxPaysScreen::storedFyStartChanged);
    showPays(screen, ledgerOf(u"2023-07-01"_s, {}));
    EXPECT_EQ(screen.storedFyStart(), QString());
    EXPECT_EQ(stored.count(), 0) << "nothing stored while the first year shows";

    screen.select(u"2022-07-01"_s);
    m_service->ledgers.answer(m_service->ledgers.count() - 1, ledgerOf(u"2022-07-01"_s, {}));
    EXPECT_EQ(screen.storedFyStart(), u"2022-07-01"_s);

    TaxPaysScreen again({m_service});
    showPays(again, ledgerOf(u"2022-07-01"_s, {}), screen.storedFyStart());
    EXPECT_EQ(m_service->ledgerYears.last(), std::optional<QString>(u"2022-07-01"_s))
            << "pushed again, the screen opens on the remembered year";

    again.select(u"2023-07-01"_s);
    m_service->ledgers.answer(m_service->ledgers.count() - 1, ledgerOf(u"2023-07-01"_s, {}));
    EXPECT_EQ(again.storedFyStart(), QString());
}

TEST_F(TaxScreensTest, ThePayFormSavesOnceAtATimeAndKeepsAnAmountThatIsMissing)
{
    TaxPaysScreen screen({m_service});
    showPays(screen, ledgerOf(u"2023-07-01"_s, {}));
    QSignalSpy changed(&screen, &TaxPaysScreen::changed);

    TaxPayForm form;
    form.setScreen(&screen);
    // The form takes its starting values when it is completed, so the screen has to be set first
    // and must already show its ledger, whose end gives the date.
    form.componentComplete();
    EXPECT_EQ(form.title(), u"Add a pay"_s);
    EXPECT_EQ(form.date(), parsePayDay(u"2024-06-30"_s).value()) << "the year's last day";
    QSignalSpy closed(&form, &TaxPayForm::closeRequested);

    form.save();
    EXPECT_EQ(form.error(), u"Enter what you earned in this pay."_s);
    EXPECT_TRUE(m_service->writes.isEmpty());
    EXPECT_EQ(closed.count(), 0);

    // The comma groups thousands and is accepted; the three digits after the point are what is
    // refused.
    form.setAmountText(u"2,500.505"_s);
    form.save();
    EXPECT_EQ(form.error(), u"Use at most two decimal places, such as 1250.50."_s);
    EXPECT_TRUE(m_service->writes.isEmpty());
    EXPECT_EQ(form.amountText(), u"2,500.505"_s) << "the figure stays as typed, to be mended";

    form.setAmountText(u"2500"_s);
    form.save();
    form.save();
    EXPECT_EQ(m_service->writes.size(), 1) << "Return twice saves once";
    m_service->writtenLedgers.answer(0, ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p9"_s, {})}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    // The form stays blocked after a successful save too, not just while one is open, because
    // closing takes a moment in which Return can be pressed again.
    form.save();
    EXPECT_EQ(m_service->writes.size(), 1) << "a Return while the saved form closes adds nothing";
}

// A new pay in the running year starts today, not on the year's last day still to come; a pay
// dated after today is refused with what to do, and nothing is sent.
TEST_F(TaxScreensTest, ANewPayStartsTodayAndOneDatedAfterTodayIsRefused)
{
    // The clock is shared by the whole program, so the earlier one is kept and put back at the
    // end.
    const std::shared_ptr<DayClock> before = DayClock::shared();
    const QDateTime now(QDate(2024, 3, 14), QTime(10, 0));
    // The fixed day, 14 March 2024, lies inside the ledger's year of 1 July 2023 to 30 June 2024.
    // It has to be in place before the form chooses its starting date.
    DayClock::setShared(std::make_shared<DayClock>([now] { return now; }));
    TaxPaysScreen screen({m_service});
    showPays(screen, ledgerOf(u"2023-07-01"_s, {}));

    TaxPayForm form;
    form.setScreen(&screen);
    form.componentComplete();
    EXPECT_EQ(form.date().date(), now.date()) << "the year ends on 30 June, after today";

    form.setAmountText(u"2500"_s);
    // The 15th is one day too late and is refused; the 14th itself, chosen further down, is
    // accepted, so today is included.
    form.chooseDate(now.addDays(1));
    form.save();
    EXPECT_EQ(form.error(), u"A pay can't be dated after today. Choose today or an earlier day."_s);
    EXPECT_TRUE(m_service->writes.isEmpty());
    EXPECT_FALSE(form.isSaving());
    EXPECT_EQ(form.amountText(), u"2500"_s) << "what was typed stays";

    form.chooseDate(now);
    form.save();
    EXPECT_EQ(m_service->writes.size(), 1);
    m_service->writtenLedgers.answer(0, ledgerOf(u"2023-07-01"_s, {ledgerPay(u"p9"_s, {})}));
    DayClock::setShared(before);
}

// Cancel needs a saved occupation to return to. Starting a change clears an old banner, but
// cancelling keeps the one from a failed save, as the user has not yet had it replaced by anything
// newer.
TEST_F(TaxScreensTest, CancelShowsOnlyOverASavedOccupationAndKeepsTheBanner)
{
    TaxTimeScreen screen({m_service});
    QAbstractItemModelTester occupationsTester(screen.occupations());
    QAbstractItemModelTester jurisdictionsTester(screen.jurisdictions());
    QAbstractItemModelTester deductionsTester(screen.deductions());
    screen.appear();
    m_service->statuses.fail(0);
    ASSERT_FALSE(screen.error().isEmpty());
    screen.changeOccupation();
    EXPECT_FALSE(screen.showsCancel()) << "no occupation is saved";
    EXPECT_TRUE(screen.error().isEmpty()) << "changing the occupation clears the banner";
    screen.cancelChange();

    screen.appear();
    m_service->statuses.answer(1, {.available = true, .market = u"AU"_s});
    // The failed first load stopped at the status, so this is profile request 0 although the
    // status is request 1. The estimate is asked for once an occupation is known.
    m_service->profiles.answer(0, {u"nurse"_s});
    m_service->occupations.answer(
            0, {{{u"nurse"_s, u"Nurse"_s, u"N"_s}, {u"teacher"_s, u"Teacher"_s, u"T"_s}}});
    m_service->estimates.answer(0, {});
    ASSERT_EQ(screen.content(), TaxTimeScreen::Content::Estimate);

    screen.changeOccupation();
    EXPECT_TRUE(screen.showsCancel());
    EXPECT_EQ(screen.content(), TaxTimeScreen::Content::OccupationPicker);
    screen.chooseOccupation(u"teacher"_s);
    m_service->occupationSaves.fail(0);
    const QString failed = screen.error();
    ASSERT_FALSE(failed.isEmpty());
    screen.cancelChange();
    EXPECT_FALSE(screen.showsCancel());
    EXPECT_EQ(screen.content(), TaxTimeScreen::Content::Estimate);
    EXPECT_EQ(screen.error(), failed) << "Cancel keeps the banner";
}

// The rate comes as decimal text and is shown as a percentage of the language, with the digits
// the service wrote; a rate that is no number is shown as it came.
TEST_F(TaxScreensTest, TheIncomeBasisWritesTheMarginalRateAsAPercentageOfTheLanguage)
{
    TaxTimeScreen screen({m_service});
    screen.appear();
    m_service->statuses.answer(0, {.available = true, .market = u"AU"_s});
    m_service->profiles.answer(0, {u"nurse"_s});
    m_service->occupations.answer(0, {{{u"nurse"_s, u"Nurse"_s, u"N"_s}}});
    TaxRefundEstimate estimate;
    estimate.grossIncomeEstimate = u"84000"_s;
    estimate.grossIncomeSource = u"entered"_s;
    m_service->estimates.answer(0, estimate);
    ASSERT_EQ(screen.content(), TaxTimeScreen::Content::Estimate);

    // Just the ending is compared, because the text before it depends on how the income amount is
    // written. The case 32.50 shows that the digits are not rounded or trimmed, and the Spanish
    // case expects a no-break space before the sign.
    const struct
    {
        QString rate;
        QString language;
        QString ending;
    } cases[] = {
            {u"32.5"_s, u"en"_s, u" · 32.5% marginal rate"_s},
            {u"37"_s, u"en"_s, u" · 37% marginal rate"_s},
            {u"32.50"_s, u"en"_s, u" · 32.50% marginal rate"_s},
            {u"32.5"_s, u"es"_s, u" · tasa marginal del 32.5\u00a0%"_s},
            {u"about a third"_s, u"en"_s, u" · about a third marginal rate"_s},
    };
    for (const auto &[rate, language, ending] : cases) {
        SCOPED_TRACE(QString(rate + u' ' + language).toStdString());
        storeChoice(language);
        estimate.marginalRatePct = rate;
        // The rate reaches the screen through a new estimate, so each case asks again and answers
        // the newest request.
        screen.recalculate();
        m_service->estimates.answer(m_service->estimates.count() - 1, estimate);
        EXPECT_TRUE(screen.incomeBasis().endsWith(ending)) << screen.incomeBasis().toStdString();
    }
}

TEST_F(TaxScreensTest, ARefreshAfterAFailedLoadClearsTheBanner)
{
    TaxTimeScreen screen({m_service});
    screen.appear();
    m_service->statuses.fail(0);
    ASSERT_FALSE(screen.error().isEmpty());
    auto refreshing = screen.refresh();
    m_service->statuses.answer(1, {.available = true, .market = u"AU"_s});
    // The profile holds no occupation, so no estimate is needed and the refresh is finished after
    // these three answers.
    m_service->profiles.answer(0, {std::nullopt});
    m_service->occupations.answer(0, {});
    EXPECT_TRUE(refreshing.isReady());
    EXPECT_TRUE(screen.error().isEmpty());
}

TEST_F(TaxScreensTest, EachToggleChangeAsksAgainAndTypingAsksNothing)
{
    TaxWorldwideScreen screen({m_service});
    QAbstractItemModelTester breakdownTester(screen.breakdown());
    screen.load();
    TaxWorldwideEstimate estimate;
    estimate.exclusion = u"0.00"_s;
    m_service->worldwide.answer(0, estimate);
    // An exclusion of 0.00 leaves its row out of the breakdown, which gives six rows.
    EXPECT_EQ(screen.breakdown()->rowCount(), 6);

    // Setting the same value twice asks once, so the calls are the first load, the switch to true
    // and the switch back to false. The home tax text adds none.
    screen.setExcludesForeignEarned(true);
    screen.setExcludesForeignEarned(true);
    screen.setExcludesForeignEarned(false);
    screen.setHomeTaxText(u"100"_s);
    ASSERT_EQ(m_service->worldwideCalls.size(), 3) << "one load per change of the toggle";
    EXPECT_TRUE(m_service->worldwideCalls.at(1).exclusion);
    EXPECT_FALSE(m_service->worldwideCalls.at(2).exclusion);
}

} // namespace TaxScreensTests
