/*
 * Drives the notification switches' view model, and the screen around it, against a scripted
 * service and the cache kept in user defaults. The fake answers from queues or holds a call until
 * the test answers it, and it logs calls as text so that a test can compare the exact sequence.
 * Scripted replies are ready at once, so a load or save has finished when the call returns and can
 * be checked without an event loop; held replies let a test interleave loads and saves. A model
 * saves nothing until one load has succeeded, so the save tests load first.
 */
#include "ViewModels/Settings/NotificationPrefsViewModel.h"

#include "Networking/APIError.h"
#include "Platform/UserDefaults.h"
#include "Services/NotificationPreferenceCache.h"
#include "Services/NotificationPreferenceServicing.h"
#include "Services/PendingAnswers.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/FakeCDRDisclosureService.h"
#include "ViewModels/Settings/NotificationPrefsScreen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// One script entry, either a value or a failure, so a single queue can mix both in the order they
// are to be given.
template<typename T> using Reply = std::variant<T, APIError>;

// The reply is taken by value because a coroutine keeps its parameters in its own frame. An
// APIError thrown here is stored in the task and reaches the view model when it awaits the task,
// not at the call.
template<typename T> QCoro::Task<T> replyWith(Reply<T> reply)
{
    if (const auto *error = std::get_if<APIError>(&reply))
        throw *error;
    co_return std::get<T>(reply);
}

NotificationPreference row(const QString &id, const QString &type, bool isEnabled)
{
    return {id, type, u"push"_s, isEnabled};
}

// Answers from scripts, at once, unless loads or updates are held for the test to answer.
// Every call is written down as text.
class FakePreferenceService final : public NotificationPreferenceServicing
{
public:
    QCoro::Task<QList<NotificationPreference>> loadAll(QString channel,
                                                       std::optional<QString> notificationType,
                                                       Async::CancellationToken token) override
    {
        // Logged before the reply is chosen, so held and failing calls are recorded too. A load
        // without a type filter reads "loadAll push *", one for a single type "loadAll push
        // weekly_digest".
        calls << u"loadAll %1 %2"_s.arg(channel, notificationType.value_or(u"*"_s));
        // Holding takes precedence over the script: the queue is left untouched, and the token
        // goes along with the held call.
        if (holdLoads)
            return heldLoads.next(std::move(token));
        return replyWith(next(loads));
    }
    QCoro::Task<NotificationPreference> createPreference(QString notificationType, QString channel,
                                                         bool isEnabled,
                                                         Async::CancellationToken) override
    {
        calls << u"create %1 %2 %3"_s.arg(notificationType, channel,
                                          isEnabled ? u"on"_s : u"off"_s);
        return replyWith(next(creates));
    }
    QCoro::Task<NotificationPreference> updatePreference(QString id, bool isEnabled,
                                                         Async::CancellationToken token) override
    {
        calls << u"update %1 %2"_s.arg(id, isEnabled ? u"on"_s : u"off"_s);
        if (holdUpdates)
            return heldUpdates.next(std::move(token));
        return replyWith(next(updates));
    }

    QStringList calls;
    // Each queue is consumed from the front, one entry for each call of its kind that is not held.
    std::deque<Reply<QList<NotificationPreference>>> loads;
    std::deque<Reply<NotificationPreference>> creates;
    std::deque<Reply<NotificationPreference>> updates;
    bool holdLoads = false;
    TestSupport::PendingAnswers<QList<NotificationPreference>> heldLoads;
    bool holdUpdates = false;
    TestSupport::PendingAnswers<NotificationPreference> heldUpdates;

private:
    template<typename T> static T next(std::deque<T> &script)
    {
        // EXPECT records the failure but lets the function go on, so the empty case needs its own
        // return; calling front() on an empty deque is undefined behaviour. T is a Reply, so the
        // error converts to it.
        EXPECT_FALSE(script.empty()) << "a call nobody scripted";
        if (script.empty())
            return APIError::noResponse();
        T reply = std::move(script.front());
        script.pop_front();
        return reply;
    }
};

class NotificationPrefsViewModelTest : public ::testing::Test
{
protected:
    UserDefaults &defaults() const { return *UserDefaults::standard(); }

    // Anything a test wants the model to start from must be in the defaults before this call,
    // since the cached positions show as soon as the model exists.
    std::shared_ptr<NotificationPrefsViewModel> makeModel()
    {
        return NotificationPrefsViewModel::create(m_service, defaults());
    }

    // A model whose first load gave these rows.
    std::shared_ptr<NotificationPrefsViewModel>
    loadedModel(const QList<NotificationPreference> &rows)
    {
        // Needs loads not to be held and the load queue to be empty, otherwise an older entry
        // would be used instead of these rows. The checks are EXPECT because ASSERT can't be used
        // in a function that returns a value. The log is cleared so that later comparisons start
        // with the save.
        auto model = makeModel();
        m_service->loads.push_back(rows);
        auto loading = model->load();
        EXPECT_TRUE(loading.isReady());
        EXPECT_TRUE(model->hasLoaded());
        m_service->calls.clear();
        return model;
    }

    // Reads the cache directly rather than through the model, so a test can compare the two.
    std::optional<bool> cached(PushSwitch kind) const
    {
        return NotificationPreferenceCache::storedValue(kind, defaults());
    }

    // The raw values of the listed switches that show as on, or whose change is being sent.
    static QStringList listed(const NotificationPrefsViewModel &model, bool PushSwitchRow::*flag)
    {
        QStringList kinds;
        for (const PushSwitchRow &row : model.switches()) {
            if (row.*flag)
                kinds.append(row.id);
        }
        return kinds;
    }

    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<FakePreferenceService> m_service = std::make_shared<FakePreferenceService>();
};

TEST_F(NotificationPrefsViewModelTest, CachedPositionsShowAtOnceThenTheServiceRows)
{
    NotificationPreferenceCache::store(false, PushSwitch::weeklySummary, defaults());
    NotificationPreferenceCache::store(false, PushSwitch::budgetAlerts, defaults());
    // Two entries the new model must not take as positions: this key is gone once the model has
    // been created, and the badge entry below holds text instead of a bool, so that switch shows
    // as on.
    defaults().set(u"notif.payDayReminders"_s, false);
    defaults().set(u"notif.push.badge_earned"_s, u"no"_s);

    const auto model = makeModel();
    QAbstractItemModelTester tester(model->switchesModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Attached before the load, so a load that rebuilt the list instead of updating its rows would
    // be counted.
    QSignalSpy reset(model->switchesModel(), &QAbstractItemModel::modelReset);

    EXPECT_FALSE(defaults().contains(u"notif.payDayReminders"_s));
    EXPECT_EQ(listed(*model, &PushSwitchRow::isOn),
              (QStringList {u"shared_budget_alert"_s, u"recurring_expense_reminder"_s,
                            u"badge_earned"_s}))
            << "a cached false is off; never cached, or not a bool, is on";

    // Of the two spending_alert rows the later, a2, turns the switch on. badge_earned goes off,
    // promo_offer belongs to no switch, and weekly_digest has no row, so its cached false gives
    // way to on. Four switches are on afterwards.
    m_service->loads.push_back(
            QList {row(u"a1"_s, u"spending_alert"_s, false), row(u"x"_s, u"promo_offer"_s, false),
                   row(u"b"_s, u"badge_earned"_s, false), row(u"a2"_s, u"spending_alert"_s, true)});
    auto loading = model->load();

    EXPECT_EQ(m_service->calls, QStringList {u"loadAll push *"_s});
    EXPECT_EQ(listed(*model, &PushSwitchRow::isOn),
              (QStringList {u"spending_alert"_s, u"shared_budget_alert"_s,
                            u"recurring_expense_reminder"_s, u"weekly_digest"_s}))
            << "the later of two rows wins; a switch without a row is on";
    // A load rewrites the cache for every switch, including those the service sent no row for.
    for (const PushSwitch kind : PushSwitch::allCases())
        EXPECT_EQ(cached(kind), model->isEnabled(kind)) << kind.rawValue().toStdString();
    EXPECT_TRUE(model->hasLoaded());
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(reset.count(), 0) << "the switches keep their rows while they move";

    m_service->calls.clear();
    // The reply carries a2 because the save must address that row; an update of a1 would fail the
    // comparison of calls.
    m_service->updates.push_back(row(u"a2"_s, u"spending_alert"_s, false));
    auto saving = model->setEnabled(PushSwitch::budgetAlerts, false);
    EXPECT_EQ(m_service->calls, QStringList {u"update a2 off"_s})
            << "the later row is the one kept";
}

TEST_F(NotificationPrefsViewModelTest, AFailedLoadKeepsTheCachedPositions)
{
    NotificationPreferenceCache::store(false, PushSwitch::badges, defaults());
    const auto model = makeModel();
    // A failure without words of its own gives the general text, while a server error that brings
    // a message shows that message.
    const struct
    {
        const char *name;
        APIError failure;
        QString loadError;
    } cases[] {
            {"no answer", APIError::noResponse(),
             u"Couldn't load your notification settings. Showing what this computer last saw."_s},
            {"the service's words", APIError::serverError(503, u"Down for upkeep."_s),
             u"Down for upkeep."_s},
    };
    // Both failures hit the same model, so the second text must replace the first. The cached off
    // position stays, and hasLoaded stays false.
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        m_service->loads.push_back(step.failure);
        auto loading = model->load();
        EXPECT_EQ(model->loadError(), step.loadError);
        EXPECT_FALSE(model->isEnabled(PushSwitch::badges));
        EXPECT_FALSE(model->hasLoaded());
        EXPECT_FALSE(model->isLoading());
    }

    // Only failed loads so far, so this flip is dropped: neither an update nor a create is logged.
    auto flipping = model->setEnabled(PushSwitch::badges, true);
    EXPECT_TRUE(m_service->calls.filter(u"update"_s).isEmpty()
                && m_service->calls.filter(u"create"_s).isEmpty())
            << "nothing is saved before a load has succeeded";
    // An empty list counts as a successful load: it clears the error and sets hasLoaded, which the
    // failing load after it leaves set.
    m_service->loads.push_back(QList<NotificationPreference> {});
    auto loading = model->load();
    EXPECT_EQ(model->loadError(), std::nullopt);
    m_service->loads.push_back(APIError::noResponse());
    auto failing = model->load();
    EXPECT_TRUE(model->hasLoaded()) << "a later failure does not take it back";

    // Held so that the model can be looked at while the load is still running. The error left by
    // the failure just before must already be gone.
    m_service->holdLoads = true;
    auto next = model->load();
    EXPECT_EQ(model->loadError(), std::nullopt) << "the failure is told until the next load starts";
}

// A known row is updated, and if the service no longer has it, it is created again. Without a
// known row the save creates one; a 400 or field errors then lead to a lookup by type, and the
// first row found is updated. A 500 on the update or a 409 on the create ends the save with an
// error.
TEST_F(NotificationPrefsViewModelTest, ASaveFindsItsRowThroughTheFallbacks)
{
    const QString createFallback = u"Couldn't save that change. Try again."_s;
    const struct
    {
        const char *name;
        bool hasRow;
        std::deque<Reply<NotificationPreference>> updates;
        std::deque<Reply<NotificationPreference>> creates;
        // Answers for the lookup by type, which goes through loadAll and so is served from the
        // same queue as an ordinary load.
        std::deque<Reply<QList<NotificationPreference>>> lookups;
        QStringList calls;
        // Expected in the model and in the cache alike. It is the service's final answer, or the
        // old position when the save failed.
        bool shownAfter;
        // Expected to be empty whenever the save ends well, even if a step on the way failed, as
        // in the case where the create is refused but the lookup finds row e.
        std::optional<QString> error;
    } cases[] {
            {"no row: created",
             false,
             {},
             {row(u"n"_s, u"weekly_digest"_s, false)},
             {},
             {u"create weekly_digest push off"_s},
             false,
             {}},
            {"a row: updated",
             true,
             {row(u"w"_s, u"weekly_digest"_s, false)},
             {},
             {},
             {u"update w off"_s},
             false,
             {}},
            {"the service keeps it on",
             true,
             {row(u"w"_s, u"weekly_digest"_s, true)},
             {},
             {},
             {u"update w off"_s},
             true,
             {}},
            {"row gone: created again",
             true,
             {APIError::notFound()},
             {row(u"n"_s, u"weekly_digest"_s, false)},
             {},
             {u"update w off"_s, u"create weekly_digest push off"_s},
             false,
             {}},
            {"exists after all: looked up",
             false,
             {row(u"e"_s, u"weekly_digest"_s, false)},
             {APIError::serverError(400, std::nullopt)},
             {QList {row(u"e"_s, u"weekly_digest"_s, true), row(u"f"_s, u"weekly_digest"_s, true)}},
             {u"create weekly_digest push off"_s, u"loadAll push weekly_digest"_s,
              u"update e off"_s},
             false,
             {}},
            {"field errors: looked up, none found",
             false,
             {},
             {APIError::invalidFields({{u"notificationType"_s, u"Already set."_s}})},
             {QList<NotificationPreference> {}},
             {u"create weekly_digest push off"_s, u"loadAll push weekly_digest"_s},
             true,
             u"Already set."_s},
            {"other failure: reported",
             true,
             {APIError::serverError(500, u""_s)},
             {},
             {},
             {u"update w off"_s},
             true,
             createFallback},
            {"refused create: the service's words",
             false,
             {},
             {APIError::serverError(409, u"Slow down."_s)},
             {},
             {u"create weekly_digest push off"_s},
             true,
             u"Slow down."_s},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        // Both variants start with the switch on, since a switch without a row counts as on, so
        // turning it off is a real change in every case.
        const auto model = loadedModel(step.hasRow ? QList {row(u"w"_s, u"weekly_digest"_s, true)}
                                                   : QList<NotificationPreference> {});
        // Assigned rather than appended, so nothing is left over from the case before, and set
        // only now because loadedModel uses the load queue itself.
        m_service->updates = step.updates;
        m_service->creates = step.creates;
        m_service->loads = step.lookups;

        auto saving = model->setEnabled(PushSwitch::weeklySummary, false);

        EXPECT_TRUE(saving.isReady());
        // The whole log is compared, so an extra call, a missing one or a different order fails
        // the case.
        EXPECT_EQ(m_service->calls, step.calls);
        EXPECT_EQ(model->isEnabled(PushSwitch::weeklySummary), step.shownAfter);
        EXPECT_EQ(cached(PushSwitch::weeklySummary), step.shownAfter);
        EXPECT_EQ(model->error(), step.error);
        EXPECT_FALSE(model->isSaving(PushSwitch::weeklySummary));
    }
}

TEST_F(NotificationPrefsViewModelTest, OnlyARealChangeOfAnIdleSwitchIsSent)
{
    const auto model = loadedModel({row(u"b"_s, u"badge_earned"_s, true)});
    m_service->holdUpdates = true;

    // The switch is already on, so there is nothing to send.
    auto same = model->setEnabled(PushSwitch::badges, true);
    EXPECT_TRUE(m_service->calls.isEmpty());

    auto first = model->setEnabled(PushSwitch::badges, false);
    // The first change is still waiting for its answer. This one returns at once without a call,
    // and does not wait for the first.
    auto second = model->setEnabled(PushSwitch::badges, false);
    EXPECT_EQ(m_service->calls, QStringList {u"update b off"_s});
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(listed(*model, &PushSwitchRow::isSaving), QStringList {u"badge_earned"_s});
    EXPECT_TRUE(model->isEnabled(PushSwitch::badges)) << "unchanged until the service answers";

    // The save resumes inside answer(), so its result can be checked on the next line.
    m_service->heldUpdates.answer(0, row(u"b"_s, u"badge_earned"_s, false));
    EXPECT_FALSE(model->isEnabled(PushSwitch::badges));
    EXPECT_TRUE(listed(*model, &PushSwitchRow::isSaving).isEmpty());
}

TEST_F(NotificationPrefsViewModelTest, ALoadNeverUndoesASaveMadeMeanwhile)
{
    const auto model = loadedModel(
            {row(u"b"_s, u"badge_earned"_s, true), row(u"w"_s, u"weekly_digest"_s, true)});
    m_service->holdUpdates = true;
    m_service->holdLoads = true;
    // The order is the point: both saves are sent before the load, the badge save is answered
    // while the load runs, and the weekly one is still open when the load's answer arrives.
    auto badges = model->setEnabled(PushSwitch::badges, false);
    auto weekly = model->setEnabled(PushSwitch::weeklySummary, false);
    auto loading = model->load();
    m_service->heldUpdates.answer(0, row(u"b"_s, u"badge_earned"_s, false));

    // These rows still say true for both switches being saved. They must not overwrite them, while
    // spending_alert, which has no save, takes its false from here.
    m_service->heldLoads.answer(0,
                                {row(u"b"_s, u"badge_earned"_s, true),
                                 row(u"w"_s, u"weekly_digest"_s, true),
                                 row(u"s"_s, u"spending_alert"_s, false)});

    EXPECT_FALSE(model->isEnabled(PushSwitch::badges)) << "saved during the load";
    EXPECT_EQ(cached(PushSwitch::badges), false);
    EXPECT_FALSE(model->isEnabled(PushSwitch::budgetAlerts)) << "the rest follows the load";
    m_service->heldUpdates.answer(1, row(u"w"_s, u"weekly_digest"_s, false));
    EXPECT_FALSE(model->isEnabled(PushSwitch::weeklySummary)) << "still saving at the answer";
    EXPECT_EQ(cached(PushSwitch::weeklySummary), false);
}

TEST_F(NotificationPrefsViewModelTest, ANewerLoadLeavesNoTraceOfTheOneItStopped)
{
    const auto model = makeModel();
    m_service->holdLoads = true;
    // Two loads give two signals in all: one when the first starts and one when the second ends.
    // Replacing the first with the second must not make the flag drop in between.
    QSignalSpy loadingChanges(model.get(), &NotificationPrefsViewModel::isLoadingChanged);

    auto first = model->load();
    auto second = model->load();
    // Starting the second load ends the first task without waiting for the service.
    EXPECT_TRUE(first.isReady());
    EXPECT_TRUE(model->isLoading());
    // A late answer to the stopped load. Its false for badge_earned must not appear, and the model
    // must go on loading.
    m_service->heldLoads.answer(0, {row(u"b"_s, u"badge_earned"_s, false)});
    EXPECT_TRUE(model->isEnabled(PushSwitch::badges));
    EXPECT_TRUE(model->isLoading());

    m_service->heldLoads.answer(1, {row(u"w"_s, u"weekly_digest"_s, false)});
    EXPECT_TRUE(second.isReady());
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(loadingChanges.count(), 2);
    EXPECT_TRUE(model->isEnabled(PushSwitch::badges));
    EXPECT_FALSE(model->isEnabled(PushSwitch::weeklySummary));
}

class PushSwitchListTest : public LanguageTest
{
protected:
    void TearDown() override
    {
        // The translator is shared by the whole process, so the choice is put back and the texts
        // are refreshed before the base class tears down; otherwise Spanish could carry over to
        // later tests.
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }
};

TEST_F(PushSwitchListTest, EverySwitchIsListedInItsOrderWithItsTextsInTheChosenLanguage)
{
    // No replies are scripted because this test never loads or saves.
    const auto model = NotificationPrefsViewModel::create(std::make_shared<FakePreferenceService>(),
                                                          *UserDefaults::standard());
    QAbstractItemModelTester tester(model->switchesModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(model->switchesModel(), &QAbstractItemModel::modelReset);
    const auto listed = [&] {
        QStringList rows;
        for (const PushSwitchRow &row : model->switches())
            rows.append(row.id + u' ' + row.title + u" / "_s + row.detail);
        return rows;
    };
    // Built from PushSwitch itself at each call, in the language then in force, to compare order
    // and texts with the model's rows.
    const auto expected = [] {
        QStringList rows;
        for (const PushSwitch kind : PushSwitch::allCases())
            rows.append(kind.rawValue() + u' ' + kind.title() + u" / "_s + kind.detail());
        return rows;
    };
    EXPECT_EQ(listed(), expected());
    // A fixed text besides the comparison above, which would also hold if both sides came out in
    // the wrong language.
    EXPECT_TRUE(listed().first().startsWith(u"spending_alert Budget alerts"_s));

    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();

    EXPECT_EQ(listed(), expected());
    EXPECT_TRUE(listed().first().startsWith(u"spending_alert Alertas de presupuesto"_s));
    // The new language changes the texts in place; the list is not reset.
    EXPECT_EQ(reset.count(), 0);
}

} // namespace

TEST_F(NotificationPrefsViewModelTest,
       TheScreenShowsLoadingOnlyDuringTheFirstLoadAndRoutesFlipsByKind)
{
    // Only loads are held; the update further down is answered from its script.
    m_service->holdLoads = true;
    NotificationPrefsScreen screen(
            {m_service, &defaults(), std::make_shared<FakeCDRDisclosureService>()});
    screen.retry();
    EXPECT_TRUE(screen.showsLoading());
    m_service->heldLoads.answer(0, {row(u"1"_s, u"badge_earned"_s, true)});
    EXPECT_FALSE(screen.showsLoading());

    screen.retry();
    EXPECT_FALSE(screen.showsLoading()) << "a reload after a load shows no loading row";
    // The second held call has index 1. It is failed so that no load is running when the flips are
    // tried.
    m_service->heldLoads.fail(1);

    m_service->calls.clear();
    m_service->updates.push_back(row(u"1"_s, u"badge_earned"_s, false));
    // This text names no switch, so no call follows. The log then holds just the update from the
    // second flip, which finds its row, 1, by the kind's raw value.
    screen.flip(u"unknown"_s, false);
    screen.flip(u"badge_earned"_s, false);
    EXPECT_EQ(m_service->calls, QStringList {u"update 1 off"_s});
    EXPECT_FALSE(screen.prefs()->isEnabled(PushSwitch::badges));
}
