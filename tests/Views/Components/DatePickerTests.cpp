/*
 * Drives a DatePicker with mouse and keys and checks what it shows, which day it asks for, and
 * where the keyboard and the screen reader are. The fixture's form plays the owner: it gathers
 * chosen days in `asked` and leaves `due` alone, so asking for a day and showing it can be checked
 * apart. Cells are found by day of the month, so a name such as "date-picker-day-14" means that
 * day in the month on show. Months count from 0 in the QML dates and from 1 in QDate: new
 * Date(2025, 2, 14) is 14 March.
 */
#include "Views/ViewTest.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class DatePickerTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The picker may choose from 5 March to 20 April 2025, both included. Its date is bound to
        // `due`, so a test moves the shown day by setting that property.
        m_form = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                property var due: new Date(2025, 2, 14)
                property var asked: []
                color: Theme.palette.surface
                DatePicker {
                    x: 20; y: 20; width: 300
                    label: "Due date"
                    date: parent.due
                    minimumDate: new Date(2025, 2, 5)
                    maximumDate: new Date(2025, 3, 20)
                    onChosen: day => parent.asked = parent.asked.concat([day])
                }
            })",
                                   {}, {340, 420});
        ASSERT_TRUE(m_form);
    }

    // Sends a mouse click through the window at the item's centre, so a disabled cell gets the
    // chance to refuse it. A failed ASSERT in here leaves only this helper; the calling test goes
    // on.
    void clickInWindow(const QString &name)
    {
        QQuickItem *item = m_view.find(name);
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&m_view.window(), Qt::LeftButton, {}, centre.toPoint());
        m_view.settle();
    }

    // Tabs to the field and opens the calendar with Space, as a keyboard user does.
    void openWithKeyboard()
    {
        m_view.activate();
        QQuickItem *field = m_view.find(u"date-picker-field"_s);
        // From wherever the keyboard was, the field included.
        field->setFocus(false);
        // The Tab reason makes the control count the focus as the keyboard's and set visualFocus,
        // which fieldHasRing() reads after the calendar has closed.
        field->forceActiveFocus(Qt::TabFocusReason);
        m_view.press(Qt::Key_Space);
        ASSERT_TRUE(m_view.waitFor(u"date-picker-grid"_s));
    }

    // Empty when nothing has the focus, so a lost focus fails a comparison with a cell's name
    // instead of crashing.
    QString focusedName()
    {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }

    // Whether the keyboard is back on the field, its ring with it.
    bool fieldHasRing() const
    {
        const QQuickItem *field = m_view.find(u"date-picker-field"_s);
        return field->hasActiveFocus() && field->property("visualFocus").toBool();
    }

    QQuickItem *m_form = nullptr;
};

TEST_F(DatePickerTest, aClickOnADayAsksTheOwnerAndShowsWhatTheOwnerKeeps)
{
    EXPECT_EQ(m_view.text(u"date-picker-day"_s), u"Fri, March 14, 2025"_s);
    m_view.click(u"date-picker-field"_s);
    EXPECT_EQ(m_view.find(u"date-picker-month"_s)->property("text").toString(), u"March 2025"_s);
    // March 2025 begins on a Saturday, the last day of a week that begins on Sunday.
    const auto cell = [this](int dayOfMonth) {
        return m_view.find(u"date-picker-day-"_s + QString::number(dayOfMonth))->position();
    };
    // So the 1st and the 8th share the last column, and the 2nd opens the next row: left of the
    // 1st and below it.
    EXPECT_EQ(cell(1).x(), cell(8).x());
    EXPECT_LT(cell(2).x(), cell(1).x());
    EXPECT_GT(cell(2).y(), cell(1).y());
    screenshotAll(u"DatePicker-open"_s);

    clickInWindow(u"date-picker-day-21"_s);
    const QVariantList asked = m_form->property("asked").toList();
    ASSERT_EQ(asked.size(), 1);
    // The day comes as midnight local time, which is what this QDateTime constructor makes of a
    // date and a time.
    EXPECT_EQ(asked.front().toDateTime(), QDateTime(QDate(2025, 3, 21), QTime(0, 0)));
    // Until the owner takes the day, the field shows the owner's.
    EXPECT_EQ(m_view.text(u"date-picker-day"_s), u"Fri, March 14, 2025"_s);
    // Hands the asked day back as the owner would; only through this binding does the field move
    // to the 21st.
    m_form->setProperty("due", asked.front());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"date-picker-day"_s), u"Fri, March 21, 2025"_s);
}

TEST_F(DatePickerTest, theCalendarOpensOverAFieldNearTheBottomOfTheSurfaceItStandsOn)
{
    // Drops the form from SetUp; this test needs a field low on a surface that clips. The surface
    // ends at 400 and the picker starts at 320 (20 + 300), so only 80 pixels remain for the field
    // and whatever would open under it.
    m_view.clear();
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            color: Theme.palette.surface
            Item {
                objectName: "sheet-content"
                y: 20
                width: 340
                height: 380
                clip: true
                DatePicker {
                    x: 20; y: 300; width: 300
                    date: new Date(2025, 2, 14)
                }
            }
        })",
                                  {}, {340, 420}));
    m_view.click(u"date-picker-field"_s);
    ASSERT_TRUE(m_view.waitFor(u"date-picker-day-31"_s));
    // A missing item gives an empty rectangle at 0, which would count as above the field. The wait
    // for day 31 beforehand rules that out for the last day.
    const auto sceneRect = [this](const QString &name) {
        const QQuickItem *item = m_view.find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF field = sceneRect(u"date-picker-field"_s);
    const QRectF lastDay = sceneRect(u"date-picker-day-31"_s);
    // The 31st stands in the last row of March 2025, so if its lower edge is above the field, the
    // other days are too.
    EXPECT_LT(lastDay.bottom(), field.top()) << "over the field";
    // Opening upwards must not push the month's heading past the top of the surface, where it
    // would be clipped.
    EXPECT_GE(sceneRect(u"date-picker-month"_s).top(), sceneRect(u"sheet-content"_s).top());
    m_view.screenshot(u"DatePicker-over"_s);
}

TEST_F(DatePickerTest, daysOutsideTheBoundsCannotBeChosen)
{
    m_view.click(u"date-picker-field"_s);
    // The 4th is one day short of the first bound, and no day of February lies within the bounds,
    // so there is no page to go back to.
    EXPECT_FALSE(m_view.find(u"date-picker-day-4"_s)->isEnabled());
    EXPECT_FALSE(m_view.find(u"date-picker-previous"_s)->isEnabled());
    // A click on the disabled cell must leave `asked` empty, not just look refused.
    clickInWindow(u"date-picker-day-4"_s);
    EXPECT_EQ(m_form->property("asked").toList().size(), 0);

    clickInWindow(u"date-picker-next"_s);
    EXPECT_EQ(m_view.find(u"date-picker-month"_s)->property("text").toString(), u"April 2025"_s);
    // April holds the last bound, the 20th, so the way on is closed and the 21st is out of reach.
    EXPECT_FALSE(m_view.find(u"date-picker-next"_s)->isEnabled());
    EXPECT_FALSE(m_view.find(u"date-picker-day-21"_s)->isEnabled());
}

TEST_F(DatePickerTest, namesTheMonthInTheChosenLanguage)
{
    // The form was loaded by SetUp before this, so the picker has to take up a language chosen
    // later. Spanish writes the month in lower case.
    useLanguage(u"es"_s);
    m_view.click(u"date-picker-field"_s);
    EXPECT_EQ(m_view.find(u"date-picker-month"_s)->property("text").toString(), u"marzo 2025"_s);
}

// The calendar opens with the keyboard on the shown day, and the keys move it (turning the page
// with it, never out of the bounds) and choose it; the keyboard then goes back to the field.
TEST_F(DatePickerTest, theKeysMoveThroughTheDaysAndChooseOne)
{
    using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const Press right {Qt::Key_Right, {}}, left {Qt::Key_Left, {}}, down {Qt::Key_Down, {}},
            up {Qt::Key_Up, {}}, pageDown {Qt::Key_PageDown, {}}, pageUp {Qt::Key_PageUp, {}},
            home {Qt::Key_Home, {}}, end {Qt::Key_End, {}},
            shiftPageDown {Qt::Key_PageDown, Qt::ShiftModifier};
    // Each row starts on 14 March. Two weeks back would be 28 February, so the keys rest on 5
    // March; a year on would be March 2026, so they rest on 20 April. End goes to 31 March, and a
    // week down from there is 7 April. Home seeks 1 March and stops at the 5th.
    const struct
    {
        const char *name;
        std::vector<Press> moves;
        Qt::Key choice;
        QDate chosen;
        QString month;
    } cases[] = {
            {"a day on", {right}, Qt::Key_Return, QDate(2025, 3, 15), u"March 2025"_s},
            {"a day back, with Space", {left}, Qt::Key_Space, QDate(2025, 3, 13), u"March 2025"_s},
            {"two weeks on", {down, down}, Qt::Key_Enter, QDate(2025, 3, 28), u"March 2025"_s},
            {"weeks back rest on the first bound",
             {up, up},
             Qt::Key_Return,
             QDate(2025, 3, 5),
             u"March 2025"_s},
            {"a month on", {pageDown}, Qt::Key_Return, QDate(2025, 4, 14), u"April 2025"_s},
            {"a year on rests on the last bound",
             {shiftPageDown},
             Qt::Key_Return,
             QDate(2025, 4, 20),
             u"April 2025"_s},
            {"a week on into the next month",
             {end, down},
             Qt::Key_Return,
             QDate(2025, 4, 7),
             u"April 2025"_s},
            {"the month's first day within the bounds",
             {pageDown, pageUp, home},
             Qt::Key_Return,
             QDate(2025, 3, 5),
             u"March 2025"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Clears what the row before asked for, so exactly one day is expected below. `due` is
        // never set here, so the calendar opens on the 14th again.
        m_form->setProperty("asked", QVariantList());
        openWithKeyboard();
        EXPECT_EQ(focusedName(), u"date-picker-day-14"_s) << "the keyboard is on the shown day";
        // Forgets what opening the calendar said, leaving only the lines the moves cause.
        m_view.screenReader().forget();
        for (const auto &[key, modifiers] : row.moves)
            m_view.press(key, modifiers);
        // Each move within the month is heard as the day reached, the grid never in between.
        const bool staysInMonth
                = row.month == u"March 2025"_s
                && std::ranges::none_of(row.moves, [](const Press &press) {
                       // The last row ends in March too but passes through April, so the final
                       // month alone would not tell; a page key anywhere in the row rules it out.
                       return press.first == Qt::Key_PageDown || press.first == Qt::Key_PageUp;
                   });
        // The prefix is 14 characters long, so a longer line has a name after it. Rows that turn
        // the page have no lines checked.
        for (const QString &line : staysInMonth ? m_view.screenReader().said() : QStringList())
            EXPECT_TRUE(line.startsWith(u"focus Button: "_s) && line.size() > 14)
                    << line.toStdString();
        EXPECT_EQ(m_view.text(u"date-picker-month"_s), row.month);
        // Read before the choice is pressed, because choosing closes the calendar and moves the
        // focus away.
        EXPECT_EQ(focusedName(), u"date-picker-day-"_s + QString::number(row.chosen.day()));
        // A screen reader hears the day the keys are on.
        EXPECT_EQ(m_view.heardName(m_view.window().activeFocusItem()),
                  QLocale(QLocale::English).toString(row.chosen, u"ddd, MMMM d, yyyy"_s));
        m_view.press(row.choice);
        const QVariantList asked = m_form->property("asked").toList();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.front().toDateTime(), QDateTime(row.chosen, QTime(0, 0)));
        EXPECT_FALSE(m_view.isShown(u"date-picker-grid"_s));
        EXPECT_TRUE(fieldHasRing());
    }
}

// Every key that turns the page lands the keyboard on the day it names in the month now shown,
// however many months it crosses and in either direction: the days of the new month come into
// the cells the old month's days stood in, and the focus must not stay on a cell whose day went.
TEST_F(DatePickerTest, theKeysLandOnTheirDayWhenTheyTurnThePage)
{
    // Replaces the form with one that has no bounds, so no key is held back, and starts on the
    // last day of a month, from which a month's step may have to shorten the day.
    m_view.clear();
    m_form = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            color: Theme.palette.surface
            DatePicker {
                x: 20; y: 20; width: 300
                label: "Due date"
                date: new Date(2024, 11, 31)
            }
        })",
                               {}, {340, 420});
    ASSERT_TRUE(m_form);
    openWithKeyboard();
    // Each row presses its key `repeats` times, and each press should move the day by `months` and
    // `days`. The first goes from 31 December 2024 to 1 January 2025 and the second comes back; 14
    // presses of Down reach 8 April, 14 of Up return.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int repeats;
        qint64 days;
        int months;
    } walk[] = {
            {Qt::Key_Right, {}, 1, 1, 0},
            {Qt::Key_Left, {}, 1, -1, 0},
            {Qt::Key_Down, {}, 14, 7, 0},
            {Qt::Key_Up, {}, 14, -7, 0},
            {Qt::Key_Right, {}, 70, 1, 0},
            {Qt::Key_Left, {}, 70, -1, 0},
            {Qt::Key_PageDown, {}, 14, 0, 1},
            {Qt::Key_PageUp, {}, 14, 0, -1},
            {Qt::Key_PageDown, Qt::ShiftModifier, 2, 0, 12},
            {Qt::Key_PageUp, Qt::ShiftModifier, 2, 0, -12},
    };
    QDate expected(2024, 12, 31);
    int misses = 0;
    for (const auto &move : walk) {
        for (int step = 0; step < move.repeats; ++step) {
            // addMonths falls back to the last day of a shorter month, and the next step starts
            // from there: 31 January, 28 February, 28 March. The picker must do likewise and not
            // return to the 31st.
            expected = expected.addMonths(move.months).addDays(move.days);
            m_view.press(move.key, move.modifiers);
            const QString where = QLocale(QLocale::English).toString(expected, u"MMMM yyyy"_s);
            const QString focused = focusedName();
            // The cell's name holds only the day number, which 28 February and 28 March share; the
            // heading and the heard name tell the month as well.
            if (m_view.text(u"date-picker-month"_s) != where
                || focused != u"date-picker-day-"_s + QString::number(expected.day())
                || m_view.heardName(m_view.window().activeFocusItem())
                        != QLocale(QLocale::English).toString(expected, u"ddd, MMMM d, yyyy"_s)) {
                ADD_FAILURE() << "after a move to " << expected.toString(Qt::ISODate).toStdString()
                              << " the keyboard is on '" << focused.toStdString() << "'";
                // `expected` advances on its own and not from the picker, so one wrong landing can
                // make later steps fail too; five reports are enough.
                if (++misses == 5)
                    return;
            }
        }
    }
}

// Escape closes the calendar and chooses nothing; the keyboard goes back to the field, with the
// ring only where the keyboard had opened the calendar.
TEST_F(DatePickerTest, EscapeClosesTheCalendarAndTheKeyboardGoesBackToTheField)
{
    m_view.activate();
    m_view.click(u"date-picker-field"_s);
    ASSERT_TRUE(m_view.waitFor(u"date-picker-grid"_s));
    EXPECT_EQ(focusedName(), u"date-picker-day-14"_s) << "a click opens it with the keys in it";
    m_view.press(Qt::Key_Escape);
    EXPECT_FALSE(m_view.isShown(u"date-picker-grid"_s));
    const QQuickItem *field = m_view.find(u"date-picker-field"_s);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_FALSE(field->property("visualFocus").toBool()) << "no ring where a click opened it";

    openWithKeyboard();
    // Moves off the shown day first, so the empty `asked` below shows that moving alone chooses
    // nothing.
    m_view.press(Qt::Key_Right);
    m_view.press(Qt::Key_Escape);
    EXPECT_FALSE(m_view.isShown(u"date-picker-grid"_s));
    EXPECT_TRUE(m_form->property("asked").toList().isEmpty());
    EXPECT_TRUE(fieldHasRing());
}

// The field says the day it holds after its name, as a combo box says its value; its calendar is
// named by the field alone.
TEST_F(DatePickerTest, aScreenReaderHearsTheFieldWithItsDayAndTheCalendarNamedByTheField)
{
    EXPECT_EQ(m_view.accessibleName(u"date-picker-field"_s),
              u"Due date, "_s + m_view.text(u"date-picker-day"_s));
    // Guards the comparison above, which uses the field's own text and could hold even if that
    // text were empty.
    EXPECT_TRUE(m_view.text(u"date-picker-day"_s).contains(u"2025"_s));
    openWithKeyboard();
    QQuickItem *calendar = m_view.find(u"date-picker-grid"_s);
    // Qt Quick hosts a popup's contents in an internal item, which is where the calendar's name is
    // heard. Its class is not public, so it is looked for by class name up the parents; without
    // one the loop ends on null and the assertion fails.
    while (calendar && !calendar->inherits("QQuickPopupItem"))
        calendar = calendar->parentItem();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(m_view.heardName(calendar), u"Due date"_s);
}

} // namespace
