/*
 * Tests the tag totals as they are shown: the texts of one row or tile, and the screen that lists
 * them. The row tests turn a total straight into texts, for the eye and for a screen reader. The
 * screen tests answer or fail a fake service by request index, then read the row and tile models
 * and the phase, which moves between loading, empty, ready and failed. A phase depends on whether
 * an answer is held for the chosen period, so the order of loads, answers and period changes
 * within a test matters.
 */
#include "ViewModels/Tags/TagTotalsScreen.h"

#include "FakeTagService.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TagTotalsScreenTests {

// The amount out is negative and a count of 0 makes the tag an unused one.
TagTotal usedTag(const QString &id, int count = 1)
{
    return {id, u"Tag "_s + id, count, u"-10.00"_s, u"2.00"_s, 0, std::nullopt};
}

// Uses the same two currencies as the rows under test. Expected and actual texts then share one
// formatter, and these tests do not depend on its symbols or separators.
QString usd(double amount)
{
    return CurrencyFormatting::formatCurrency(amount, u"AUD"_s, u"USD"_s);
}

// Looks the role up by its name, so the tests need no role numbers. A name the model does not have
// gives 0, which is Qt::DisplayRole, and not an error.
QStringList column(KeyedListModelBase *model, const QByteArray &role)
{
    const int key = model->roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row), key).toString();
    return values;
}

using TagTotalRowTest = LanguageTest;

TEST_F(TagTotalRowTest, AmountsShowTheirMagnitudeAndTheReaderHearsTheUnconverted)
{
    // The sign of an amount is dropped, so -45.10 reads as 45.10, and text that is no number
    // counts as 0. The number of unconverted transactions is added for the reader when it is above
    // 0, and a single transaction takes the singular. A name such as "%2 <b>x</b>" must come
    // through whole, though it looks like a placeholder and markup.
    const struct
    {
        const char *name;
        TagTotal total;
        QString outText;
        QString inText;
        QString accessibleText;
    } cases[] = {
            {"negative out",
             {u"h"_s, u"Holiday"_s, 3, u"-45.10"_s, u"12"_s, 0, std::nullopt},
             u"Out "_s + usd(45.10),
             u"In "_s + usd(12),
             u"Holiday, out "_s + usd(45.10) + u", in "_s + usd(12) + u", 3 transactions"_s},
            {"in not a number",
             {u"h"_s, u"Holiday"_s, 3, u"5"_s, u"lots"_s, 2, std::nullopt},
             u"Out "_s + usd(5),
             u"In "_s + usd(0),
             u"Holiday, out "_s + usd(5) + u", in "_s + usd(0)
                     + u", 3 transactions, 2 not converted"_s},
            {"one of each",
             {u"h"_s, u"%2 <b>x</b>"_s, 1, u"0"_s, u"0"_s, 1, std::nullopt},
             u"Out "_s + usd(0),
             u"In "_s + usd(0),
             u"%2 <b>x</b>, out "_s + usd(0) + u", in "_s + usd(0)
                     + u", 1 transaction, 1 not converted"_s},
    };
    for (const auto &c : cases) {
        const auto row = TagTotalRow::from(c.total, u"AUD"_s, u"USD"_s);
        EXPECT_EQ(row.outText, c.outText) << c.name;
        EXPECT_EQ(row.inText, c.inText) << c.name;
        EXPECT_EQ(row.accessibleText, c.accessibleText) << c.name;
    }
}

TEST_F(TagTotalRowTest, ATileSignsItsNetAndCountsTheUnconverted)
{
    // The net is in minus out: 120.50 - 80 gives +40.50, and 0 - 15 gives -15 and sets the
    // negative flag. When both are equal, as 7.00 and 7 are, the net is 0 and carries no sign. The
    // sign is put before the formatted magnitude, in the tile as well as in its accessible text.
    const struct
    {
        const char *name;
        TagTotal total;
        QString netText;
        bool netIsNegative;
        QString unconvertedText;
        QString tileAccessibleText;
    } cases[] = {
            {"more in",
             {u"t"_s, u"Trips"_s, 2, u"80"_s, u"120.50"_s, 0, std::nullopt},
             u"+"_s + usd(40.50),
             false,
             QString(),
             u"Trips, net +"_s + usd(40.50) + u", out "_s + usd(80) + u", in "_s + usd(120.50)
                     + u", 2 transactions"_s},
            {"more out",
             {u"t"_s, u"Trips"_s, 1, u"15"_s, u"0"_s, 1, std::nullopt},
             u"-"_s + usd(15),
             true,
             u"1 not converted"_s,
             u"Trips, net -"_s + usd(15) + u", out "_s + usd(15) + u", in "_s + usd(0)
                     + u", 1 transaction, 1 not converted"_s},
            {"even",
             {u"t"_s, u"Trips"_s, 4, u"7.00"_s, u"7"_s, 3, std::nullopt},
             usd(0),
             false,
             u"3 not converted"_s,
             u"Trips, net "_s + usd(0) + u", out "_s + usd(7) + u", in "_s + usd(7)
                     + u", 4 transactions, 3 not converted"_s},
    };
    for (const auto &c : cases) {
        const auto row = TagTotalRow::from(c.total, u"AUD"_s, u"USD"_s);
        EXPECT_EQ(row.netText, c.netText) << c.name;
        EXPECT_EQ(row.netIsNegative, c.netIsNegative) << c.name;
        EXPECT_EQ(row.unconvertedText, c.unconvertedText) << c.name;
        EXPECT_EQ(row.tileAccessibleText, c.tileAccessibleText) << c.name;
    }
}

class TagTotalsScreenTest : public LanguageTest
{
protected:
    // Open requests end first, while the screen exists and the language set up for the test still
    // holds; the base class cleans up after that.
    void TearDown() override
    {
        m_service->failUnanswered();
        LanguageTest::TearDown();
    }

    // Loads and answers the newest request, so it can be called again in a test whatever came
    // before. It must not be used to answer a load already begun, as it starts another.
    void answered(QList<TagTotal> tags)
    {
        m_screen.load();
        m_service->summaries.answer(m_service->summaries.count() - 1,
                                    {u"USD"_s, std::nullopt, std::nullopt, std::move(tags)});
    }

    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    TagTotalsScreen m_screen {{.service = m_service,
                               .now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); },
                               .timeZone = QTimeZone(QByteArrayLiteral("UTC"))},
                              CurrencyStore::create(std::make_shared<FakeProfileService>())};
    // The testers are declared after the screen and so are destroyed before the models they watch.
    // A model that breaks the rules of Qt's item models stops the run at that moment.
    QAbstractItemModelTester m_rowsTester {m_screen.rows(),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester m_tilesTester {m_screen.tiles(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TagTotalsScreenTest, NineUsedTagsListEveryRowAndTheFirstEightTiles)
{
    // The ids run down from 9 to 1, so a list sorted by id would not match.
    QList<TagTotal> tags;
    for (int index = 9; index >= 1; --index)
        tags << usedTag(QString::number(index));
    // Placed between 7 and 6 to show that an unused tag is skipped without using up a tile: the
    // eight tiles are 9 to 2.
    tags.insert(3, usedTag(u"unused"_s, 0));
    answered(tags);

    const QStringList nine {u"9"_s, u"8"_s, u"7"_s, u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s};
    EXPECT_EQ(column(m_screen.rows(), "id"), nine);
    EXPECT_EQ(column(m_screen.tiles(), "id"), nine.first(8));
    EXPECT_TRUE(m_screen.knowsOfTags());
}

TEST_F(TagTotalsScreenTest, WhatShowsFollowsTheAnswerAndThePeriod)
{
    // Asks the screen anew at each call, as the phase changes from step to step.
    const auto phase = [&] {
        return m_screen.state()->phase();
    };
    EXPECT_FALSE(m_screen.knowsOfTags());
    m_screen.load();
    EXPECT_EQ(phase(), ScreenState::Phase::Loading);
    m_service->summaries.answer(0, {u"USD"_s, std::nullopt, std::nullopt, {}});
    EXPECT_FALSE(m_screen.knowsOfTags()) << "no tag at all hides the card";
    EXPECT_EQ(phase(), ScreenState::Phase::Empty);

    // One tag exists but is unused in the period. The card may show, yet there are no rows, so the
    // phase is the same as with no tags at all.
    answered({usedTag(u"a"_s, 0)});
    EXPECT_TRUE(m_screen.knowsOfTags());
    EXPECT_EQ(m_screen.rows()->rowCount(), 0);
    EXPECT_EQ(phase(), ScreenState::Phase::Empty);
    EXPECT_EQ(m_screen.emptyText(), u"No tagged transactions this month."_s);

    answered({usedTag(u"a"_s)});
    EXPECT_EQ(phase(), ScreenState::Phase::Ready);
    // This reload is left unanswered on purpose. The rows stay up meanwhile, and the change of
    // period that follows overtakes it.
    m_screen.load();
    EXPECT_EQ(phase(), ScreenState::Phase::Ready) << "a reload keeps the rows";

    // The period is chosen by its title, and the text for an empty list follows it before any
    // answer arrives.
    m_screen.choosePeriod(u"Last month"_s);
    EXPECT_EQ(m_screen.period(), u"Last month"_s);
    EXPECT_EQ(phase(), ScreenState::Phase::Loading) << "a new period clears the rows";
    EXPECT_EQ(m_screen.emptyText(), u"No tagged transactions last month."_s);
    const int asked = m_service->summaries.count();
    m_screen.choosePeriod(u"Last month"_s);
    // A title that is not among the three offered is ignored, just like the one already chosen.
    m_screen.choosePeriod(u"Next year"_s);
    EXPECT_EQ(m_service->summaries.count(), asked) << "the same or an unknown period asks nothing";
    EXPECT_EQ(column(m_screen.periods(), "title"),
              (QStringList {u"This month"_s, u"Last month"_s, u"90 days"_s}));
}

// A failure is told with "Try again" whenever no answer is held: a first load's, and that of a
// new period whose rows went with the old one. A reload's failure keeps the rows it had.
TEST_F(TagTotalsScreenTest, AFailureWithNoAnswerHeldIsToldWithTryAgainNeverAsNoTags)
{
    const auto phase = [&] {
        return m_screen.state()->phase();
    };
    m_screen.load();
    // Requests are numbered over the whole test: 0 is this load, 1 the retry, 2 the reload and 3
    // the new period. Another load in between would shift the later numbers.
    m_service->summaries.fail(0);
    ASSERT_EQ(phase(), ScreenState::Phase::Failed) << "a first failure";
    EXPECT_FALSE(m_screen.state()->message().isEmpty());

    // The retry sends a request of its own and goes back to loading, so the failure does not stay
    // up while it runs.
    m_screen.state()->retry();
    EXPECT_EQ(phase(), ScreenState::Phase::Loading);
    m_service->summaries.answer(1, {u"USD"_s, std::nullopt, std::nullopt, {usedTag(u"a"_s)}});
    EXPECT_EQ(phase(), ScreenState::Phase::Ready);

    // The answer to the retry is still held, so this failure changes neither the phase nor the
    // single row.
    m_screen.load();
    m_service->summaries.fail(2);
    EXPECT_EQ(phase(), ScreenState::Phase::Ready) << "a reload's failure";
    EXPECT_EQ(m_screen.rows()->rowCount(), 1);

    // The rows of the old period are dropped at the change. The same kind of failure as before now
    // finds nothing held and has to be told.
    m_screen.choosePeriod(u"Last month"_s);
    m_service->summaries.fail(3);
    EXPECT_EQ(phase(), ScreenState::Phase::Failed) << "a new period's failure";
    EXPECT_EQ(m_screen.rows()->rowCount(), 0);
}

} // namespace TagTotalsScreenTests
