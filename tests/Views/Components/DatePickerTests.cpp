#include "Views/ViewTest.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class DatePickerTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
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

    void clickInWindow(const QString &name)
    {
        QQuickItem *item = m_view.find(name);
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&m_view.window(), Qt::LeftButton, {}, centre.toPoint());
        m_view.settle();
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
    EXPECT_EQ(cell(1).x(), cell(8).x());
    EXPECT_LT(cell(2).x(), cell(1).x());
    EXPECT_GT(cell(2).y(), cell(1).y());
    screenshotAll(u"DatePicker-open"_s);

    clickInWindow(u"date-picker-day-21"_s);
    const QVariantList asked = m_form->property("asked").toList();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().toDateTime(), QDateTime(QDate(2025, 3, 21), QTime(0, 0)));
    // Until the owner takes the day, the field shows the owner's.
    EXPECT_EQ(m_view.text(u"date-picker-day"_s), u"Fri, March 14, 2025"_s);
    m_form->setProperty("due", asked.front());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"date-picker-day"_s), u"Fri, March 21, 2025"_s);
}

TEST_F(DatePickerTest, theCalendarOpensOverAFieldNearTheBottomOfTheSurfaceItStandsOn)
{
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
    const auto sceneRect = [this](const QString &name) {
        const QQuickItem *item = m_view.find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF field = sceneRect(u"date-picker-field"_s);
    const QRectF lastDay = sceneRect(u"date-picker-day-31"_s);
    EXPECT_LT(lastDay.bottom(), field.top()) << "over the field";
    EXPECT_GE(sceneRect(u"date-picker-month"_s).top(), sceneRect(u"sheet-content"_s).top());
    m_view.screenshot(u"DatePicker-over"_s);
}

TEST_F(DatePickerTest, daysOutsideTheBoundsCannotBeChosen)
{
    m_view.click(u"date-picker-field"_s);
    EXPECT_FALSE(m_view.find(u"date-picker-day-4"_s)->isEnabled());
    EXPECT_FALSE(m_view.find(u"date-picker-previous"_s)->isEnabled());
    clickInWindow(u"date-picker-day-4"_s);
    EXPECT_EQ(m_form->property("asked").toList().size(), 0);

    clickInWindow(u"date-picker-next"_s);
    EXPECT_EQ(m_view.find(u"date-picker-month"_s)->property("text").toString(), u"April 2025"_s);
    EXPECT_FALSE(m_view.find(u"date-picker-next"_s)->isEnabled());
    EXPECT_FALSE(m_view.find(u"date-picker-day-21"_s)->isEnabled());
}

TEST_F(DatePickerTest, namesTheMonthInTheChosenLanguage)
{
    useLanguage(u"es"_s);
    m_view.click(u"date-picker-field"_s);
    EXPECT_EQ(m_view.find(u"date-picker-month"_s)->property("text").toString(), u"marzo 2025"_s);
}

} // namespace
