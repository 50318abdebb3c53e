/*
 * Checks the texts that QML bindings on Formatting.chosen show, and what a ChosenFormatter built
 * by hand returns, for a given language, region and display currency. The fixture puts a
 * CurrencyStore fed by a fake profile service in the shared place and sets an en-AU session. Each
 * view test then loads a small scene and reads its texts by object name. Two of them go on to
 * change the language, the currency or the day clock beneath the loaded scene, settle the view and
 * read the same items again, so a binding that failed to run again shows its old text.
 */
#include "TestSupport/QtPrinters.h"
#include "Views/Components/ChosenFormatter.h"

#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/DayClock.h"
#include "Views/ViewHarness.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gmock/gmock.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FormattingTest : public LanguageTest
{
protected:
    // The base class goes first. The expected texts, such as "1 May" and a bare "$", are those of
    // Australian English, so the session is set before the translator refreshes.
    void SetUp() override
    {
        LanguageTest::SetUp();
        useSession(u"en-AU"_s);
        AppTranslator::shared()->refresh();
        // The shared store is the very one loadDisplayCurrency() loads, which is how a currency
        // answered there reaches a scene already on show.
        CurrencyStore::setShared(m_store);
    }
    void TearDown() override
    {
        // The language some tests store is set back to "system" before the refresh, and the base
        // class is torn down last, the reverse of SetUp().
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // The profile answers with `code`, as when the settings pane loads it.
    void loadDisplayCurrency(const QString &code)
    {
        // The load has to start first, for it makes the fetch that is answered next. The newest
        // fetch is at count() - 1, so 0 after a single one; running the task then carries the load
        // to its end.
        auto loading = m_store->load();
        m_service->fetches.answer(m_service->fetches.count() - 1,
                                  {.id = u"u-1"_s,
                                   .email = u"ana@example.com"_s,
                                   .firstName = u"Ana"_s,
                                   .lastName = u"Reyes"_s,
                                   .displayCurrency = code});
        TestSupport::runTask(std::move(loading));
    }

    std::shared_ptr<FakeProfileService> m_service = std::make_shared<FakeProfileService>();
    std::shared_ptr<CurrencyStore> m_store = CurrencyStore::create(m_service);
    // Declared last and so destroyed first: the scene is gone before the fixture lets go of the
    // store and service.
    TestSupport::ViewHarness m_view;
};

TEST_F(FormattingTest, bindingsFormatAgainWhenTheLanguageOrTheDisplayCurrencyChanges)
{
    // A day long past, so that it is named by its date whatever the day the test runs.
    const QDateTime mayDay(QDate(2024, 5, 1), QTime(12, 0));
    // `amount` and `compact` leave the currency to the formatter, while `dollars` names AUD with
    // no decimals. A new display currency therefore changes the symbol of the first two, but only
    // how the third is marked.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            required property date day
            Text { objectName: "day"; text: Formatting.chosen.relativeDay(parent.day) }
            Text { objectName: "amount"; text: Formatting.chosen.currency(5) }
            Text { objectName: "dollars"; text: Formatting.chosen.currency(5, "AUD", 0) }
            Text { objectName: "compact"; text: Formatting.chosen.compactCurrency(-1234) }
        })",
                                  {{u"day"_s, mayDay}}));
    EXPECT_EQ(m_view.text(u"day"_s), u"1 May"_s);
    EXPECT_EQ(m_view.text(u"amount"_s), u"$5.00"_s);
    EXPECT_EQ(m_view.text(u"dollars"_s), u"$5"_s);
    EXPECT_EQ(m_view.text(u"compact"_s), u"-$1.2K"_s);

    // There is no Spanish of Australia: Spanish takes the formats of Latin America.
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"day"_s), u"1 may"_s);
    // Spanish puts a no-break space before the K, so an ordinary space here would fail the
    // comparison.
    EXPECT_EQ(m_view.text(u"compact"_s), u"-$1.2\u00a0K"_s);

    loadDisplayCurrency(u"EUR"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"amount"_s), u"€5.00"_s);
    // Out of its own display currency, the dollar shows whose it is.
    EXPECT_EQ(m_view.text(u"dollars"_s), u"A$5"_s);
    EXPECT_EQ(m_view.text(u"compact"_s), u"-€1.2\u00a0K"_s);
    EXPECT_EQ(m_view.text(u"day"_s), u"1 may"_s);
}

TEST_F(FormattingTest, daysAndTimesAgoReadTheDayClockAndMoveOnWhenTheDayTurns)
{
    QDateTime now(QDate(2026, 3, 10), QTime(23, 30));
    const auto clock = std::make_shared<DayClock>([&now] { return now; });
    DayClock::setShared(clock);
    // `sent` is two hours before 23:30, thus 21:30 local time, handed over as an ISO string in
    // UTC.
    ASSERT_TRUE(
            m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            required property date day
            required property string sent
            Text { objectName: "day"; text: Formatting.chosen.relativeDay(parent.day) }
            Text { objectName: "ago"; text: Formatting.chosen.elapsedTime(parent.sent) }
        })",
                              {{u"day"_s, QDateTime(QDate(2026, 3, 10), QTime(9, 0))},
                               {u"sent"_s, now.addSecs(-2 * 3600).toUTC().toString(Qt::ISODate)}}));
    EXPECT_EQ(m_view.text(u"day"_s), u"Today"_s);
    EXPECT_EQ(m_view.text(u"ago"_s), u"2 hrs ago"_s);

    // 23:30 and an hour is 00:30 on 11 March, so 10 March turns into yesterday and 21:30 lies
    // three hours back. The clock reads `now` by reference, and check() makes it look again.
    now = now.addSecs(3600);
    clock->check();
    m_view.settle();
    EXPECT_EQ(m_view.text(u"day"_s), u"Yesterday"_s);
    EXPECT_EQ(m_view.text(u"ago"_s), u"3 hrs ago"_s);
}

TEST_F(FormattingTest, countsAreWholeNumbersInTheChosenLanguageWhateverTheSystemGroups)
{
    // 1995 has four digits, enough for a grouping separator to show: "1,995" or "1.995" would fail
    // in either language.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            Text { objectName: "xp"; text: qsTr("%1 XP").arg(Formatting.chosen.count(1995)) }
        })"));
    EXPECT_EQ(m_view.text(u"xp"_s), u"1995 XP"_s);
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"xp"_s), u"1995 XP"_s);
}

TEST(ChosenFormatterTest, nullAndUndefinedArgumentsStandForTheDefaults)
{
    const ChosenFormatter formatter(QLocale(QLocale::English, QLocale::Australia), u"AUD"_s);
    // QML hands undefined to C++ as an invalid QVariant and null as one holding nullptr, so both
    // forms are tried.
    const QVariant undefined;
    const QVariant null = QVariant::fromValue(nullptr);
    // Zero is a digit count and not a missing one: {null, 0} gives "$5" where {null, null} gives
    // "$5.00". A count may also come as a double, as 3.0 does.
    const struct
    {
        QVariant code;
        QVariant fractionDigits;
        const char *expected;
    } cases[] = {
            {undefined, undefined, "$5.00"},
            {null, null, "$5.00"},
            {null, 0, "$5"},
            {u"USD"_s, undefined, "US$5.00"},
            {u"USD"_s, 3.0, "US$5.000"},
            // A count that is no number is a slip of the view; the usual digits stay.
            {u"USD"_s, u"two"_s, "US$5.00"},
    };
    for (const auto &[code, fractionDigits, expected] : cases) {
        SCOPED_TRACE(testing::Message() << code.toString().toStdString() << ' '
                                        << fractionDigits.toString().toStdString());
        EXPECT_EQ(formatter.currency(5, code, fractionDigits), QString::fromUtf8(expected));
    }
}

} // namespace
