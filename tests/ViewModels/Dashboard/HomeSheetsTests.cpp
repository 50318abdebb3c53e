/*
 * Exercises the queue that decides which of home's sheets stands, mostly by playing the view's
 * part and comparing the full list of signals it receives. A sheet is opened, presented if the
 * view can present and nothing else stands, and reported closed once the view says it was
 * dismissed, which lets the next one through. Further tests cover destruction with sheets still
 * queued, the flag that says something stands over the sections, and the rule for showing the
 * daily prompt. The order of signals matters as much as their content, so the expected lists are
 * compared whole.
 */
#include "ViewModels/Dashboard/HomeSheets.h"

#include <QMetaEnum>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Sheet = HomeSheets::Sheet;

QString nameOf(Sheet sheet)
{
    return QString::fromLatin1(QMetaEnum::fromType<Sheet>().valueToKey(int(sheet)));
}

// Home's sheets over a view that presents what they send and lets a sheet go at once when asked
// to, and the record of what they told it.
struct PresentedHome
{
    PresentedHome()
    {
        QObject::connect(&sheets, &HomeSheets::presented, &sheets,
                         [this](Sheet sheet, const QVariantMap &item) {
                             // The item is told by its "of" entry, so a test can see which of two
                             // requests for the same sheet was kept.
                             told << u"presented "_s + nameOf(sheet)
                                             + (item.isEmpty()
                                                        ? QString()
                                                        : u' ' + item.value(u"of"_s).toString());
                         });
        QObject::connect(&sheets, &HomeSheets::dismissRequested, &sheets, [this](Sheet sheet) {
            told << u"dismiss "_s + nameOf(sheet);
            // Answering inside the signal makes a dismissal complete before close() or handOver()
            // returns. That is why "closed" follows "dismiss" directly in the expected lists, and
            // why the tests need no event loop.
            sheets.dismissed(sheet);
        });
        QObject::connect(&sheets, &HomeSheets::closed, &sheets,
                         [this](Sheet sheet) { told << u"closed "_s + nameOf(sheet); });
        QObject::connect(&sheets, &HomeSheets::handsOverChanged, &sheets, [this] {
            // Reads the flag at the moment of the signal, so the list shows the new value as well
            // as the fact that it changed.
            told << (sheets.handsOver() ? u"hands over"_s : u"no hand-over"_s);
        });
    }

    HomeSheets sheets;
    QStringList told;
};

QVariantMap item(const QString &of)
{
    return {{u"of"_s, of}};
}

// Which of home's sheets comes next: one at a time, in the order asked, each with the item it was
// asked with; the one standing hands over while another waits behind it, and a hand-over home
// begins holds every other sheet back until it ends with the sheet it was for.
TEST(HomeSheetsTest, OneSheetAtATimeInTheOrderAskedHandingOverToTheNext)
{
    const struct
    {
        const char *name;
        std::function<void(HomeSheets &)> steps;
        QStringList told;
    } cases[] = {
            {"the launch's prompts, each once the one before has gone",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 // LevelUp is presented at once and DailyPrompt, waiting behind it, turns the
                 // hand-over flag on. CDRDisclosure joining the queue changes nothing. The flag
                 // stays on while DailyPrompt stands, because CDRDisclosure still waits, and goes
                 // off only after CDRDisclosure is presented with nothing behind it.
                 sheets.open(Sheet::LevelUp);
                 sheets.open(Sheet::DailyPrompt);
                 sheets.open(Sheet::CDRDisclosure);
                 sheets.dismissed(Sheet::LevelUp);
                 sheets.dismissed(Sheet::DailyPrompt);
                 sheets.dismissed(Sheet::CDRDisclosure);
             },
             {u"presented LevelUp"_s, u"hands over"_s, u"closed LevelUp"_s,
              u"presented DailyPrompt"_s, u"closed DailyPrompt"_s, u"presented CDRDisclosure"_s,
              u"no hand-over"_s, u"closed CDRDisclosure"_s}},
            {"nothing before the view presents, then the first asked",
             [](HomeSheets &sheets) {
                 sheets.open(Sheet::DailyPrompt);
                 sheets.open(Sheet::LevelUp);
                 // Both requests were kept while the view could not present; DailyPrompt was asked
                 // first, so it is presented first, and LevelUp behind it turns the flag on.
                 sheets.setPresentable(true);
             },
             {u"presented DailyPrompt"_s, u"hands over"_s}},
            {"asked again, a sheet standing stays as it is and one waiting takes the newer item",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 sheets.open(Sheet::Store, item(u"no boost"_s));
                 // Store already stands, so this item is dropped and nothing is signalled.
                 sheets.open(Sheet::Store, item(u"boost"_s));
                 sheets.open(Sheet::Rewards, item(u"no badge"_s));
                 // Rewards is still waiting, so the newer item replaces "no badge" without adding
                 // a second entry to the queue.
                 sheets.open(Sheet::Rewards, item(u"first-budget"_s));
                 sheets.dismissed(Sheet::Store);
             },
             {u"presented Store no boost"_s, u"hands over"_s, u"closed Store"_s,
              u"presented Rewards first-budget"_s, u"no hand-over"_s}},
            {"a waiting sheet taken away never shows",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 sheets.open(Sheet::Notifications);
                 sheets.open(Sheet::Leaderboard);
                 // The view never saw this sheet, so no dismissal is requested: the hand-over flag
                 // drops and the sheet is reported closed straight away.
                 sheets.close(Sheet::Leaderboard);
                 // Closing a sheet that neither stands nor waits tells nothing, so the list holds
                 // a single "closed Leaderboard".
                 sheets.close(Sheet::Leaderboard);
                 sheets.dismissed(Sheet::Notifications);
             },
             {u"presented Notifications"_s, u"hands over"_s, u"no hand-over"_s,
              u"closed Leaderboard"_s, u"closed Notifications"_s}},
            {"the standing sheet taken away goes through the view; a stale word is ignored",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 sheets.open(Sheet::Leaderboard);
                 // Store is not the sheet standing, so the word about it must not close
                 // Leaderboard or advance the queue.
                 sheets.dismissed(Sheet::Store);
                 sheets.close(Sheet::Leaderboard);
             },
             {u"presented Leaderboard"_s, u"dismiss Leaderboard"_s, u"closed Leaderboard"_s}},
            {"a hand-over holds what comes meanwhile behind the sheet it was for",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 sheets.open(Sheet::DailyPrompt);
                 // Asks the view to dismiss the prompt. The flag was turned on before that
                 // request, and it stays on while the hand-over lasts even though nothing is
                 // waiting yet.
                 sheets.handOver(Sheet::DailyPrompt);
                 // Nothing stands at this point, yet the sheet is not presented: the hand-over
                 // holds it back.
                 sheets.open(Sheet::CDRDisclosure);
                 // The sheet opened inside the callback goes ahead of CDRDisclosure, which was
                 // asked earlier. CDRDisclosure follows once DailyChallenge has been dismissed,
                 // and the flag drops only then.
                 sheets.endHandOver([&] { sheets.open(Sheet::DailyChallenge, item(u"trivia"_s)); });
                 sheets.dismissed(Sheet::DailyChallenge);
             },
             {u"presented DailyPrompt"_s, u"hands over"_s, u"dismiss DailyPrompt"_s,
              u"closed DailyPrompt"_s, u"presented DailyChallenge trivia"_s,
              u"closed DailyChallenge"_s, u"presented CDRDisclosure"_s, u"no hand-over"_s}},
            {"a hand-over whose end opens nothing lets the window go",
             [](HomeSheets &sheets) {
                 sheets.setPresentable(true);
                 sheets.open(Sheet::GoalSuggestions);
                 sheets.handOver(Sheet::GoalSuggestions);
                 // With nothing opened and nothing waiting, ending the hand-over just turns the
                 // flag off.
                 sheets.endHandOver([] {});
                 // No hand-over is under way any more, but the callback still runs, and GoalForm
                 // is presented like any other request.
                 sheets.endHandOver([&] { sheets.open(Sheet::GoalForm); });
             },
             {u"presented GoalSuggestions"_s, u"hands over"_s, u"dismiss GoalSuggestions"_s,
              u"closed GoalSuggestions"_s, u"no hand-over"_s, u"presented GoalForm"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PresentedHome home;
        c.steps(home.sheets);
        // Comparing the whole list also catches extra or repeated signals; the joined text makes a
        // mismatch readable.
        EXPECT_EQ(home.told, c.told) << home.told.join(u" | "_s).toStdString();
    }
}

// Home going takes its sheets with it: what stood, what waited and a hand-over under way tell
// nothing more, so nothing that follows a sheet's going runs for a screen that is going.
TEST(HomeSheetsTest, GoingWithSheetsWaitingTellsNothingMore)
{
    // Held by pointer so that the test can choose the moment of destruction.
    auto home = std::make_unique<PresentedHome>();
    HomeSheets &sheets = home->sheets;
    sheets.setPresentable(true);
    sheets.open(Sheet::LevelUp);
    sheets.open(Sheet::DailyPrompt);
    sheets.open(Sheet::Rewards, item(u"first-budget"_s));
    sheets.handOver(Sheet::LevelUp);
    ASSERT_EQ(home->told,
              (QStringList {u"presented LevelUp"_s, u"hands over"_s, u"dismiss LevelUp"_s,
                            u"closed LevelUp"_s}));
    // A sheet held back by the hand-over counts as shown although it was never presented.
    ASSERT_TRUE(sheets.isShown(Sheet::DailyPrompt));

    QStringList toldAfter;
    // A context object outside home keeps these connections independent of PresentedHome's own
    // record, so a signal sent while the sheets are being destroyed would still be written to
    // toldAfter.
    const QObject listener;
    QObject::connect(&sheets, &HomeSheets::presented, &listener,
                     [&](Sheet sheet) { toldAfter << u"presented "_s + nameOf(sheet); });
    QObject::connect(&sheets, &HomeSheets::closed, &listener,
                     [&](Sheet sheet) { toldAfter << u"closed "_s + nameOf(sheet); });
    QObject::connect(&sheets, &HomeSheets::shownChanged, &listener,
                     [&] { toldAfter << u"shown changed"_s; });
    home.reset();
    EXPECT_TRUE(toldAfter.isEmpty()) << toldAfter.join(u" | "_s).toStdString();
}

// Every sheet, waiting or standing, the hand-over between two, and every pushed screen but the
// transactions' list stand over the sections; each change says so once.
TEST(HomeSheetsTest, EachSheetStandsOverTheSectionsAndSaysSoOnceOnARealChange)
{
    const QMetaEnum sheetsEnum = QMetaEnum::fromType<Sheet>();
    // Walking the enum's keys brings a newly added sheet into this test without a change here.
    for (int index = 0; index < sheetsEnum.keyCount(); ++index) {
        const auto sheet = Sheet(sheetsEnum.value(index));
        SCOPED_TRACE(nameOf(sheet).toStdString());
        // With false the sheet only waits in the queue; with true it stands. Both must count as
        // shown.
        for (const bool presentable : {false, true}) {
            PresentedHome home;
            home.sheets.setPresentable(presentable);
            QSignalSpy shown(&home.sheets, &HomeSheets::shownChanged);
            home.sheets.open(sheet);
            // The repeated request must not signal again, so the spy still counts one.
            home.sheets.open(sheet);
            EXPECT_TRUE(home.sheets.isShown(sheet));
            EXPECT_TRUE(home.sheets.anyShown());
            EXPECT_EQ(shown.size(), 1);
            // A waiting sheet simply leaves the queue, while a standing one goes through the view,
            // which answers at once; either way the state has changed when close() returns.
            home.sheets.close(sheet);
            EXPECT_FALSE(home.sheets.isShown(sheet));
            EXPECT_FALSE(home.sheets.anyShown());
            EXPECT_EQ(shown.size(), 2);
        }
    }
    HomeSheets handingOver;
    handingOver.handOver(Sheet::DailyPrompt);
    // No sheet was opened here, so the hand-over alone accounts for this.
    EXPECT_TRUE(handingOver.anyShown());
    handingOver.endHandOver([] {});
    EXPECT_FALSE(handingOver.anyShown());

    const struct
    {
        const char *name;
        std::function<void(HomeSheets &, bool)> show;
        bool standsOver;
    } pushed[] = {
            {"challenges", &HomeSheets::setShowChallenges, true},
            {"transactions", &HomeSheets::setShowTransactions, false},
            {"goal detail",
             [](HomeSheets &sheets, bool show) { sheets.setShownGoal(show ? u"g1"_s : QString()); },
             true},
    };
    for (const auto &c : pushed) {
        SCOPED_TRACE(c.name);
        HomeSheets sheets;
        QSignalSpy shown(&sheets, &HomeSheets::shownChanged);
        c.show(sheets, true);
        c.show(sheets, true);
        EXPECT_EQ(sheets.anyShown(), c.standsOver);
        // Holds for the transactions' list too: showing it signals a change although anyShown()
        // stays false.
        EXPECT_EQ(shown.size(), 1);
        c.show(sheets, false);
        EXPECT_FALSE(sheets.anyShown());
        EXPECT_EQ(shown.size(), 2);
    }
}

TEST(HomeSheetsTest, TheDailyPromptShowsOncePerLocalDayWithChallengesUnlessSuppressed)
{
    const QDate today(2026, 3, 12);
    const QDateTime start = today.startOfDay();
    const struct
    {
        const char *name;
        // No value and an invalid one both count as never shown. Otherwise the day decides: with
        // today as 12 March, a time on the 11th lets the prompt show, while midnight or an hour
        // later on the 12th, or a time on the 13th, does not.
        std::optional<QDateTime> lastShown;
        bool suppressed;
        bool hasChallenges;
        bool shows;
    } cases[] = {
            {"never shown", std::nullopt, false, true, true},
            {"shown yesterday", start.addDays(-1), false, true, true},
            {"shown today", start, false, true, false},
            {"shown later today", start.addSecs(3600), false, true, false},
            {"shown tomorrow: the clock went back", start.addDays(1), false, true, false},
            {"no daily challenges", std::nullopt, false, false, false},
            {"suppressed", std::nullopt, true, true, false},
            {"a stored value that is no date", QDateTime(), false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HomeSheets::showsDailyPrompt(c.lastShown, today, c.suppressed, c.hasChallenges),
                  c.shows);
    }
}

} // namespace
