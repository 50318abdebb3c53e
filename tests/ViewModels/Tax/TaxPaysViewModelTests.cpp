/*
 * Checks a view model that shows one financial year's pay ledger and sends changes to it, with the
 * service's answers held until a test releases them. Loads and writes can overlap, and most tests
 * answer them out of order to see which result is kept. A load is answered through ledgers, an
 * enter or update through writtenLedgers and a removal through removals, each counting from 0.
 * Since showYearA uses the first ledger call, the next load in such a test is index 1. A write's
 * task ends with an optional error text, a removal's with true or false.
 */
#include "ViewModels/Tax/TaxPaysViewModel.h"

#include "FakeTaxService.h"
#include "Models/TaxPayErrorMessage.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/Worded.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::worded;

namespace {

// A year is identified by its first day. Year A is the newer one, which matters where the newest
// year is treated as the default.
const QString yearA = u"2023-07-01"_s;
const QString yearB = u"2022-07-01"_s;
const QString loadFailed = u"Couldn't load your pays. Press Ctrl-R to try again."_s;

TaxPay pay(const QString &id, const QString &earned)
{
    TaxPay made;
    made.id = id;
    made.payDate = u"2024-05-15"_s;
    made.earned = earned;
    made.currency = u"AUD"_s;
    return made;
}

// The total is given apart from the pays and is not their sum: 1000 against a single pay of
// 250.50. That lets a test tell a total worked out by the model from one the service sent.
TaxPayLedger taxPaysLedger(const QString &fyStart, const QString &total = u"1000"_s,
                           QList<TaxPay> pays = {pay(u"pay-1"_s, u"250.50"_s)})
{
    // The end is taken from the start's first four characters: "2023-07-01" gives 2023 + 1 and so
    // "2024-06-30".
    return {.fyStart = fyStart,
            .fyEnd = QString::number(fyStart.left(4).toInt() + 1) + u"-06-30"_s,
            .years = {{yearA, u"2024-06-30"_s}, {yearB, u"2023-06-30"_s}},
            .currency = u"AUD"_s,
            .total = total,
            .pays = std::move(pays),
            .reasons = {},
            .id = u"ledger-"_s + fyStart};
}

class TaxPaysViewModelTest : public LanguageTest
{
protected:
    // Ends held calls while the model and the service are still alive, since this body runs before
    // the members are destroyed.
    ~TaxPaysViewModelTest() override { m_service->failUnanswered(); }

    // A model showing year A.
    void showYearA()
    {
        auto loading = m_model.load();
        // Answers the newest ledger call, whatever its index. A failed ASSERT in this helper
        // leaves the helper alone; the calling test carries on.
        m_service->ledgers.answer(m_service->ledgers.count() - 1, taxPaysLedger(yearA));
        ASSERT_TRUE(loading.isReady());
    }

    const std::shared_ptr<FakeTaxService> m_service = std::make_shared<FakeTaxService>();
    TaxPaysViewModel m_model {m_service};
};

TEST_F(TaxPaysViewModelTest, AYearPickedWhileAnotherLoadsIsTheOneShown)
{
    // The second pick does not wait for the first, so both requests are pending and both years are
    // recorded.
    auto loadingA = m_model.select(yearA);
    auto loadingB = m_model.select(yearB);
    EXPECT_EQ(m_service->ledgerYears, (QList<std::optional<QString>> {yearA, yearB}));

    // The newer pick is answered first. The late answer for year A then arrives at a model that
    // has moved on and must be dropped.
    m_service->ledgers.answer(1, taxPaysLedger(yearB));
    m_service->ledgers.answer(0, taxPaysLedger(yearA));

    EXPECT_EQ(m_model.ledger()->fyStart, yearB);
    EXPECT_EQ(m_model.selectedFyStart(), yearB);
    EXPECT_FALSE(m_model.isLoading());
}

TEST_F(TaxPaysViewModelTest, ALoadBegunBeforeAWriteNeverReplacesTheWritesLedger)
{
    showYearA();
    auto loading = m_model.load();
    // The arguments are the text for a failure, whether an answer for another year may be shown,
    // and the request itself, which the model runs.
    auto saving = m_model.write(&paySaveFailedText, true, [this] {
        return m_service->enterPay(u"2024-06-01"_s, u"10.00"_s, {}, {});
    });
    // The write's ledger arrives first, with 1010. The load began before the write, so its total
    // of 1000 is out of date and must not replace it.
    m_service->writtenLedgers.answer(0, taxPaysLedger(yearA, u"1010"_s));
    m_service->ledgers.answer(1, taxPaysLedger(yearA, u"1000"_s));

    ASSERT_TRUE(saving.isReady());
    EXPECT_EQ(worded(runTask(std::move(saving))), std::nullopt);
    EXPECT_EQ(m_model.ledger()->total, u"1010"_s);
    EXPECT_FALSE(m_model.isLoading());
}

TEST_F(TaxPaysViewModelTest, AWriteWhileAnotherRunsIsRefusedAndTheFirstCarriesOn)
{
    showYearA();
    const TaxPay shown = m_model.ledger()->pays.first();
    auto first = m_model.updatePay(shown, {.reasons = QStringList {u"super"_s}},
                                   &payNoLongerThereText, false);
    // Both attempts end without reaching the service, but report differently: the update returns
    // the text from its task, while the removal returns false and leaves the text in errorText().
    auto second
            = m_model.updatePay(shown, {.reasons = QStringList()}, &payNoLongerThereText, false);
    auto removal = m_model.remove(shown);

    ASSERT_TRUE(second.isReady());
    EXPECT_EQ(worded(runTask(std::move(second))),
              u"Still saving your last change. Please try again in a moment."_s);
    ASSERT_TRUE(removal.isReady());
    EXPECT_FALSE(runTask(std::move(removal)));
    EXPECT_EQ(m_model.errorText(), stillSavingPayText());
    // One write recorded out of three attempts: the first, which is still running.
    EXPECT_EQ(m_service->writes.size(), 1);

    m_service->writtenLedgers.answer(0, taxPaysLedger(yearA, u"1000"_s));
    ASSERT_TRUE(first.isReady());
    EXPECT_EQ(worded(runTask(std::move(first))), std::nullopt);
    EXPECT_FALSE(m_model.isSaving());
}

TEST_F(TaxPaysViewModelTest, AnAnswerForAnotherYearIsShownOnlyByWritesThatAdoptIt)
{
    showYearA();
    // Passing true lets the answer move the model to another year. The pay is dated January 2023,
    // so the ledger that comes back is year B and the selection follows it.
    auto entered = m_model.write(&paySaveFailedText, true, [this] {
        return m_service->enterPay(u"2023-01-10"_s, u"10.00"_s, {}, {});
    });
    m_service->writtenLedgers.answer(0, taxPaysLedger(yearB));
    EXPECT_EQ(worded(runTask(std::move(entered))), std::nullopt);
    EXPECT_EQ(m_model.ledger()->fyStart, yearB);
    EXPECT_EQ(m_model.selectedFyStart(), yearB);

    const TaxPay shown = m_model.ledger()->pays.first();
    auto reason = m_model.updatePay(shown, {.reasons = QStringList {u"super"_s}},
                                    &payNoLongerThereText, false);
    // The update was started with false, so this year A answer counts as a success but leaves year
    // B on show.
    m_service->writtenLedgers.answer(1, taxPaysLedger(yearA));
    EXPECT_EQ(worded(runTask(std::move(reason))), std::nullopt);
    EXPECT_EQ(m_model.ledger()->fyStart, yearB) << "another year's answer is dropped";
    EXPECT_FALSE(m_model.isSaving());
}

TEST_F(TaxPaysViewModelTest, AWriteThatMayHaveLandedReloadsTheLedger)
{
    showYearA();
    const TaxPay shown = m_model.ledger()->pays.first();
    // After either failure the shown ledger may be wrong: the pay no longer exists, or the change
    // may have been stored without an answer arriving. Both need a fresh load, and the error text
    // must survive it.
    const struct
    {
        const char *name;
        APIError error;
        QString text;
    } cases[] = {
            {"the pay is gone", APIError::notFound(), payNoLongerThereText()},
            {"no answer, or one that did not read", APIError::noResponse(),
             u"No response from server. Check your connection."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Taken before the write, so it is also the index the reload will get: 1 in the first
        // case, 2 in the second.
        const int loads = m_service->ledgers.count();
        auto saving
                = m_model.updatePay(shown, {.employer = u"Harbour"_s}, &payNoLongerThereText, true);
        m_service->writtenLedgers.fail(m_service->writtenLedgers.count() - 1, testCase.error);
        ASSERT_EQ(m_service->ledgers.count(), loads + 1);
        // The write has failed already, but saving lasts through the reload, which keeps further
        // writes out until the ledger is current.
        EXPECT_TRUE(m_model.isSaving()) << "until the reload ends";
        m_service->ledgers.answer(loads, taxPaysLedger(yearA, u"1250.50"_s));
        EXPECT_EQ(worded(runTask(std::move(saving))), testCase.text);
        EXPECT_EQ(m_model.ledger()->total, u"1250.50"_s);
        EXPECT_FALSE(m_model.isSaving());
    }

    auto refused
            = m_model.updatePay(shown, {.employer = u"Harbour"_s}, &payNoLongerThereText, true);
    // Index 2, after the two writes above. A 409 is a definite refusal, so no reload follows.
    m_service->writtenLedgers.fail(2, APIError::serverError(409, u"duplicate_pay"_s));
    EXPECT_EQ(worded(runTask(std::move(refused))),
              u"You already have a pay with that date, amount and employer."_s);
    // One load from showYearA and one reload for each of the two cases.
    EXPECT_EQ(m_service->ledgers.count(), 3) << "a refusal stored nothing";
}

TEST_F(TaxPaysViewModelTest, ARemovalShowsTheLedgerWithoutThePayAndPutsItBackOnFailure)
{
    showYearA();
    auto removal = m_model.remove(m_model.ledger()->pays.first());
    // The model works this out before any answer: 1000 less 250.50 is 749.5. The missing final
    // zero tells it from the service's own "749.50" further down.
    EXPECT_EQ(m_model.ledger()->total, u"749.5"_s);
    EXPECT_TRUE(m_model.ledger()->pays.isEmpty());

    // The failure brings back the earlier ledger, with its pay and its total of 1000.
    m_service->removals.fail(0);
    EXPECT_FALSE(runTask(std::move(removal)));
    EXPECT_EQ(m_model.ledger()->total, u"1000"_s);
    EXPECT_EQ(m_model.errorText(), u"Couldn't remove that pay. Please try again."_s);
    EXPECT_FALSE(m_model.isSaving());

    auto removed = m_model.remove(m_model.ledger()->pays.first());
    m_service->removals.answer(1, {});
    // A removal's answer holds no ledger, so the model loads one. The service's total then
    // replaces the figure worked out locally.
    m_service->ledgers.answer(1, taxPaysLedger(yearA, u"749.50"_s, {}));
    EXPECT_TRUE(runTask(std::move(removed)));
    EXPECT_EQ(m_model.ledger()->total, u"749.50"_s);
}

TEST_F(TaxPaysViewModelTest, AFailedRemovalNeverRestoresOverANewerLedger)
{
    showYearA();
    auto removal = m_model.remove(m_model.ledger()->pays.first());
    auto refresh = m_model.load();
    // This ledger arrives after the pay was hidden and before the removal fails. Putting the
    // earlier ledger back would lose the newer total of 1500, so the failure reports its text and
    // restores nothing.
    m_service->ledgers.answer(1, taxPaysLedger(yearA, u"1500"_s));
    m_service->removals.fail(0);

    EXPECT_FALSE(runTask(std::move(removal)));
    EXPECT_EQ(m_model.ledger()->total, u"1500"_s);
    EXPECT_EQ(m_model.errorText(), u"Couldn't remove that pay. Please try again."_s);
}

TEST_F(TaxPaysViewModelTest, NothingIsRemovedOrSentWithoutALedgerOrAReadableAmount)
{
    // No ledger has been loaded, so there is nothing to take the pay from, and the removal ends as
    // false without a request.
    auto removal = m_model.remove(pay(u"pay-1"_s, u"1"_s));
    EXPECT_FALSE(runTask(std::move(removal)));

    // Set before the entry is made, so that the point in "12.345" is read as a decimal separator
    // and gives three decimals.
    useSession(u"en-US"_s);
    TaxPayEntry entry = TaxPayEntry::editing(std::nullopt, u"2024-05-01"_s);
    entry.amountText = u"12.345"_s;
    auto update = m_model.update(pay(u"pay-1"_s, u"1"_s), entry);
    EXPECT_EQ(worded(runTask(std::move(update))),
              u"Use at most two decimal places, such as 1250.50."_s);
    EXPECT_TRUE(m_service->writes.isEmpty());

    // The change carries the normalised amount, "1,250.5" sent as "1250.50", the employer without
    // surrounding white space, and the date as a plain day.
    entry.amountText = u"1,250.5"_s;
    entry.employer = u"  Harbour \n"_s;
    // Stays unanswered on purpose, since the recorded change is all this test needs; the fixture's
    // destructor ends the call.
    auto sent = m_model.update(pay(u"pay-1"_s, u"1"_s), entry);
    ASSERT_EQ(m_service->changes.size(), 1);
    EXPECT_EQ(m_service->changes.first(),
              (TaxPayChange {.payDate = u"2024-05-01"_s,
                             .grossAmount = u"1250.50"_s,
                             .employer = u"Harbour"_s}));
}

TEST_F(TaxPaysViewModelTest, ALoadFailureEndsAsTheFirstRuleThatFits)
{
    // A "not found" means the feature is unavailable only while no ledger is shown; over a ledger
    // it is an ordinary load failure and the selection returns to the shown year. An unanswered
    // first load drops the stored year, while the unavailable case keeps it. An unknown year with
    // none selected has nothing simpler to ask for, so it is not tried again.
    const struct
    {
        const char *name;
        bool ledgerShown;
        std::optional<QString> selected;
        APIError error;
        bool unavailable;
        QString message;
        std::optional<QString> selectedAfter;
    } cases[] = {
            {"not found before any ledger", false, yearB, APIError::notFound(), true, {}, yearB},
            {"not found over a ledger", true, yearB, APIError::notFound(), false, loadFailed,
             yearA},
            {"an unknown year with none selected", false, std::nullopt,
             APIError::serverError(400, u"invalid_financial_year"_s), false, loadFailed,
             std::nullopt},
            {"no answer on the first load", false, yearB, APIError::noResponse(), false, loadFailed,
             std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A separate service and model for each case, so call indexes and selection start afresh.
        const auto service = std::make_shared<FakeTaxService>();
        TaxPaysViewModel model(service);
        if (testCase.ledgerShown) {
            auto first = model.load();
            service->ledgers.answer(0, taxPaysLedger(yearA));
        }
        model.adoptStoredSelection(testCase.selected);
        if (testCase.ledgerShown && testCase.selected) {
            // A stored selection does not replace a year already on show, so this case has to pick
            // the year. The local task goes away at the end of the block, yet the failure given
            // below still reaches the model.
            auto picking = model.select(*testCase.selected);
        } else {
            auto loading = model.load();
        }
        service->ledgers.fail(service->ledgers.count() - 1, testCase.error);
        EXPECT_EQ(model.unavailable(), testCase.unavailable);
        EXPECT_EQ(model.errorText(), testCase.message);
        EXPECT_EQ(model.selectedFyStart(), testCase.selectedAfter);
        EXPECT_FALSE(model.isLoading());
    }
}

TEST_F(TaxPaysViewModelTest, AnUnknownSelectedYearIsAskedForAgainWithoutAYear)
{
    m_model.adoptStoredSelection(yearB);
    auto loading = m_model.load();
    // The service does not know the stored year, so the model asks again with no year. That second
    // request is index 1, and loading stays true between the two.
    m_service->ledgers.fail(0, APIError::serverError(400, u"invalid_financial_year"_s));
    EXPECT_EQ(m_service->ledgerYears, (QList<std::optional<QString>> {yearB, std::nullopt}));
    EXPECT_TRUE(m_model.isLoading());
    m_service->ledgers.answer(1, taxPaysLedger(yearA));
    EXPECT_TRUE(loading.isReady());
    EXPECT_EQ(m_model.ledger()->fyStart, yearA);
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_TRUE(m_model.errorText().isEmpty());

    // Year A came from the request without a year and still counts as the one on show, so picking
    // it sends nothing.
    auto same = m_model.select(yearA);
    EXPECT_EQ(m_service->ledgers.count(), 2) << "the year on show is not asked for again";
}

TEST_F(TaxPaysViewModelTest, TheRememberedYearAndTheLatestPayDayFollowTheLedger)
{
    // Both values come from a loaded ledger, so there is neither a year to remember nor a last day
    // yet.
    EXPECT_EQ(m_model.fyStartToRemember(), std::nullopt);
    EXPECT_EQ(m_model.latestPayDay(), std::nullopt);
    showYearA();
    EXPECT_EQ(m_model.fyStartToRemember(), std::nullopt) << "the newest year is the default";
    // This is the end of the ledger's year, not the date of its latest pay, which is 2024-05-15.
    EXPECT_EQ(m_model.latestPayDay(), u"2024-06-30"_s);

    auto picking = m_model.select(yearB);
    m_service->ledgers.answer(1, taxPaysLedger(yearB));
    // Year B is not the newest in the ledger's list, so it has to be remembered to be opened
    // again.
    EXPECT_EQ(m_model.fyStartToRemember(), yearB);

    m_model.adoptStoredSelection(yearA);
    EXPECT_EQ(m_model.selectedFyStart(), yearB) << "a stored year never overrides one on show";
}

} // namespace
