/*
 * Drives a CDRDisclosureConsentModel against a fake service whose requests stay open until the
 * test answers or fails them, so the time between a press and its reply can be examined.
 * Disclosure reads and sent choices are two separate queues, addressed by index in the order of
 * asking. A test starts a task, settles its request and only then runs the task to its end, since
 * running it sooner would wait for a reply that has not been given. A pending answer keeps the
 * model alive, whereas a pending load does not.
 */
#include "ViewModels/Onboarding/CDRDisclosureConsentModel.h"

#include "Shared/AppTranslator.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/FakeCDRDisclosureService.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Phase = ScreenState::Phase;
using TestSupport::runTask;

namespace {

class CDRDisclosureConsentModelTest : public ::testing::Test
{
protected:
    // Answers the newest read, so it also works after earlier ones. The load has to be started
    // first, because there is no request to answer until then.
    void loadAnswering(const CDRDisclosureState &state)
    {
        auto loading = m_model->load();
        m_service->states.answer(m_service->states.count() - 1, state);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeCDRDisclosureService> m_service
            = std::make_shared<FakeCDRDisclosureService>();
    std::shared_ptr<CDRDisclosureConsentModel> m_model
            = CDRDisclosureConsentModel::create(m_service);
    // Declared after the model because it attaches to it on construction. It keeps its count even
    // when a test lets the model go.
    QSignalSpy m_closes {m_model.get(), &CDRDisclosureConsentModel::closeRequested};
};

TEST_F(CDRDisclosureConsentModelTest, ShowsTheLoadedDisclosureUntickedWhateverTheRecordedChoice)
{
    QAbstractItemModelTester tester(m_model->pointsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m_model->loadState()->phase(), Phase::Loading);
    loadAnswering(disclosureState(false, true, true));
    EXPECT_EQ(m_model->loadState()->phase(), Phase::Ready);
    EXPECT_EQ(m_model->title(), u"Email summaries"_s);
    QStringList points;
    for (const DisclosurePoint &point : m_model->points())
        points.append(QString::number(point.id) + u' ' + point.text);
    // The ids count from 0 in the order of the points.
    EXPECT_EQ(points, (QStringList {u"0 Balances"_s, u"1 Upcoming bills"_s}));
    EXPECT_EQ(m_model->declineTitle(), u"Not now"_s);
    EXPECT_FALSE(m_model->isAccepted());
    EXPECT_FALSE(m_model->canTurnOnEmail());
}

TEST_F(CDRDisclosureConsentModelTest, APointTheServiceRepeatsIsListedEachTime)
{
    CDRDisclosureState state = disclosureState(false, true, true);
    // Equal texts would fall together in a list keyed by text; ids taken from the position keep
    // them apart.
    state.disclosure.points = {u"Balances"_s, u"Balances"_s};
    loadAnswering(state);
    ASSERT_EQ(m_model->points().size(), 2);
    EXPECT_EQ(m_model->points().at(1).text, u"Balances"_s);
}

TEST_F(CDRDisclosureConsentModelTest, AFailedLoadIsToldUntilTryAgainBringsTheDisclosure)
{
    auto loading = m_model->load();
    m_service->states.fail(0);
    runTask(std::move(loading));
    EXPECT_EQ(m_model->loadState()->phase(), Phase::Failed);
    EXPECT_EQ(
            m_model->loadState()->message(),
            u"We couldn't load this just now. Your summary is always in the app under Insights."_s);
    EXPECT_TRUE(m_model->title().isEmpty());

    // The retry goes back to Loading at once and makes a second read, which is why index 1 is
    // answered below.
    m_model->loadState()->retry();
    EXPECT_EQ(m_model->loadState()->phase(), Phase::Loading);
    m_service->states.answer(1, disclosureState(false, true, true));
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return m_model->loadState()->phase() == Phase::Ready; }));
    EXPECT_EQ(m_model->title(), u"Email summaries"_s);
}

TEST_F(CDRDisclosureConsentModelTest, TurningEmailOnNeedsTheTick)
{
    loadAnswering(disclosureState(true, false, false));
    // Without the tick no request is made, so this task ends without any answer from the fake.
    runTask(m_model->turnOnEmail());
    EXPECT_TRUE(m_service->sentChoices.isEmpty()) << "nothing is sent without the tick";

    QSignalSpy availability(m_model.get(), &CDRDisclosureConsentModel::canTurnOnEmailChanged);
    // The model starts unticked, so each of the three values is a real change and gives one
    // signal.
    for (const bool ticked : {true, false, true}) {
        m_model->setAccepted(ticked);
        EXPECT_EQ(m_model->canTurnOnEmail(), ticked);
    }
    EXPECT_EQ(availability.count(), 3);
}

TEST_F(CDRDisclosureConsentModelTest, EachAnswerSendsItsChoiceOnceAndClosesAfterTheRequest)
{
    struct Case
    {
        const char *name;
        bool tick;
        std::function<QCoro::Task<>(CDRDisclosureConsentModel &)> press;
        bool sent;
    };
    const Case cases[] {
            {"turn on email", true,
             [](CDRDisclosureConsentModel &model) { return model.turnOnEmail(); }, true},
            {"decline without the tick", false,
             [](CDRDisclosureConsentModel &model) { return model.decline(); }, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Each case gets a fresh model but shares the service, so sentBefore and the newest index
        // single out the requests of this case.
        const auto model = CDRDisclosureConsentModel::create(m_service);
        QSignalSpy closes(model.get(), &CDRDisclosureConsentModel::closeRequested);
        model->setAccepted(row.tick);
        const qsizetype sentBefore = m_service->sentChoices.size();

        // The choice goes out as soon as the button is pressed; the task stays open until the fake
        // answers.
        auto answering = row.press(*model);
        EXPECT_TRUE(model->isWorking());
        EXPECT_FALSE(model->canTurnOnEmail());
        // Both presses have to return at once. If either sent a request, runTask would wait here
        // for a reply that never comes.
        runTask(model->decline());
        runTask(model->turnOnEmail());
        EXPECT_EQ(m_service->sentChoices.mid(sentBefore), QList<bool> {row.sent})
                << "a second press while the answer is sent does nothing";
        EXPECT_EQ(closes.count(), 0) << "the sheet waits for the request";

        m_service->choices.answer(m_service->choices.count() - 1, row.sent);
        runTask(std::move(answering));
        EXPECT_EQ(closes.count(), 1);
        EXPECT_FALSE(model->isWorking());
    }
}

TEST_F(CDRDisclosureConsentModelTest, AFailedAnswerKeepsTheSheetOpenWithItsSentenceUntilTheNextTry)
{
    loadAnswering(disclosureState(true, false, false));
    m_model->setAccepted(true);
    auto answering = m_model->turnOnEmail();
    m_service->choices.fail(0);
    runTask(std::move(answering));

    EXPECT_EQ(m_closes.count(), 0);
    EXPECT_EQ(m_model->answerError(), u"Could not save your choice. Please try again."_s);
    EXPECT_FALSE(m_model->isWorking());
    // The tick survives the failure, so the next try needs no new one.
    EXPECT_TRUE(m_model->isAccepted());
    EXPECT_TRUE(m_model->canTurnOnEmail());

    auto again = m_model->turnOnEmail();
    EXPECT_TRUE(m_model->answerError().isEmpty()) << "a new try clears the sentence";
    m_service->choices.answer(1, true);
    runTask(std::move(again));
    // The choice is sent once for each try, the failed one included.
    EXPECT_EQ(m_service->sentChoices, (QList<bool> {true, true}));
    EXPECT_EQ(m_closes.count(), 1);
    EXPECT_TRUE(m_model->answerError().isEmpty());
}

TEST_F(CDRDisclosureConsentModelTest, ASuccessfulAnswerReportsNoFailure)
{
    // No disclosure was loaded here: declining does not depend on one.
    auto answering = m_model->decline();
    m_service->choices.answer(0, false);
    runTask(std::move(answering));
    EXPECT_EQ(m_closes.count(), 1);
    EXPECT_TRUE(m_model->answerError().isEmpty());
}

TEST_F(CDRDisclosureConsentModelTest, AnAnswerFinishesAfterTheSheetLetGoOfItsModel)
{
    m_model->setAccepted(true);
    auto answering = m_model->turnOnEmail();
    // Watches the model without keeping it alive, so its end can be observed.
    const std::weak_ptr<CDRDisclosureConsentModel> model = m_model;
    m_model.reset();
    EXPECT_FALSE(model.expired()) << "the answer keeps its model";

    m_service->choices.answer(0, true);
    runTask(std::move(answering));
    EXPECT_EQ(m_closes.count(), 1);
    // Once the answer is through, nothing holds the model any longer.
    EXPECT_TRUE(model.expired());
}

// The service words the disclosure in the language the request asks for: a disclosure on screen
// is read again when the language changes, the read it replaces is cancelled, and the tick
// stays. A sheet that shows no disclosure yet asks nothing more.
TEST_F(CDRDisclosureConsentModelTest, ANewLanguageReadsTheDisclosureAgainInIt)
{
    // Emits the translator's signal directly, so the model reacts as to a new language while no
    // translation is installed.
    const auto switchLanguage = [] {
        Q_EMIT AppTranslator::shared()->translationsInstalled();
    };
    switchLanguage();
    EXPECT_EQ(m_service->states.count(), 0);

    loadAnswering(disclosureState(false, true, true));
    m_model->setAccepted(true);
    switchLanguage();
    switchLanguage();
    // One read comes from the load and one from each switch, so the indexes are 0, 1 and 2.
    ASSERT_EQ(m_service->states.count(), 3);
    EXPECT_TRUE(m_service->states.hasEnded(1)) << "the read in between is cancelled";

    CDRDisclosureState spanish = disclosureState(false, true, true);
    spanish.disclosure.title = u"Resúmenes por correo"_s;
    m_service->states.answer(2, spanish);
    // The signal started this read, so there is no task to run and the event loop is run until the
    // title arrives.
    EXPECT_TRUE(
            TestSupport::runUntil([&] { return m_model->title() == u"Resúmenes por correo"_s; }));
    EXPECT_EQ(m_model->loadState()->phase(), Phase::Ready);
    EXPECT_TRUE(m_model->isAccepted());
}

TEST_F(CDRDisclosureConsentModelTest, ALoadStopsWithItsModel)
{
    auto loading = m_model->load();
    const std::weak_ptr<CDRDisclosureConsentModel> model = m_model;
    m_model.reset();
    EXPECT_TRUE(model.expired()) << "a load does not keep its model";
    // The task must still come to an end although its model is gone.
    runTask(std::move(loading));
    // A late reply must find nobody to deliver to; a load still tied to the model would touch a
    // destroyed object here.
    m_service->states.answer(0, disclosureState(true, false, false));
}

} // namespace
