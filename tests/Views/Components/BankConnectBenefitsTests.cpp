/*
 * Checks the benefit list at two levels: as rendered rows, found by numbered object names and read
 * through their title items, and as the row model of BankConnectBenefitList, watched through
 * signal spies. The view tests cover the wording in English and Spanish, the gap between rows and
 * the layout of a long description. The model test asks for row-level inserts, removals and
 * changes, with no reset on the way.
 */
#include "Views/ViewTest.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/BankConnect/BankConnectBenefitList.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using BankConnectBenefitsTest = ViewTest;

QQuickItem *rowNamed(const TestSupport::ViewHarness &view, int index)
{
    return view.find(u"benefit-row-%1"_s.arg(index));
}

// Gives an empty string unless the row holds exactly one title, so a missing or doubled title
// shows up as a mismatch in the compared list.
QString titleOf(const QQuickItem *row)
{
    const auto titles = row->findChildren<QQuickItem *>(u"benefit-title"_s);
    return titles.size() == 1 ? titles.first()->property("text").toString() : QString();
}

TEST_F(BankConnectBenefitsTest, theCompactFormKeepsTheFirstTwoRowsFurtherApart)
{
    struct Case
    {
        bool compact;
        QStringList titles;
        QStringList spanishTitles;
        qreal gap;
    };
    const Case cases[] {
            {true,
             {u"Read-only access"_s, u"Your bank's own sign-in"_s},
             {u"Acceso de solo lectura"_s, u"El acceso de tu propio banco"_s},
             18},
            {false,
             {u"Read-only access"_s, u"Your bank's own sign-in"_s, u"Instant sync"_s,
              u"Major banks supported"_s},
             {u"Acceso de solo lectura"_s, u"El acceso de tu propio banco"_s,
              u"Sincronización al instante"_s, u"Compatible con los principales bancos"_s},
             16},
    };
    for (const Case &form : cases) {
        SCOPED_TRACE(form.compact ? "compact" : "full");
        for (const auto &[language, titles] :
             {std::pair {u"en"_s, form.titles}, std::pair {u"es"_s, form.spanishTitles}}) {
            SCOPED_TRACE(language.toStdString());
            useLanguage(language);
            ASSERT_TRUE(m_view.loadSource(R"(
                import QtQuick
                import Pelfin
                BankConnectBenefits { width: 360 }
            )",
                                          {{u"compact"_s, form.compact}}, {360, 360}));
            QStringList shown;
            // Counts up from row 0 until a name is not found, so a surplus row lands in the list
            // too and fails the comparison.
            for (int index = 0; rowNamed(m_view, index); ++index)
                shown.append(titleOf(rowNamed(m_view, index)));
            EXPECT_EQ(shown, titles);
        }
        // The rows are looked up after the loop because each language loads the view again; these
        // belong to the Spanish one.
        const QQuickItem *first = rowNamed(m_view, 0);
        const QQuickItem *second = rowNamed(m_view, 1);
        // The gap runs from the bottom of one row to the top of the next: a first row at 0 and 40
        // high with the second at 58 gives 18.
        EXPECT_EQ(second->y() - (first->y() + first->height()), form.gap);
        useLanguage(u"en"_s);
        screenshotAll(form.compact ? u"BankConnectBenefits-compact"_s
                                   : u"BankConnectBenefits-full"_s);
    }
}

TEST_F(BankConnectBenefitsTest, theRowsChangeInPlaceWithTheFormAndTheLanguage)
{
    BankConnectBenefitList list;
    // The tester checks the model as it signals its changes and aborts on a broken contract, so a
    // wrong row range fails here even where the counts below are right.
    QAbstractItemModelTester tester(list.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(list.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list.rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(list.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(list.rows(), &QAbstractItemModel::modelReset);

    list.setCompact(true);
    EXPECT_EQ(list.rows()->count(), 2);
    EXPECT_EQ(removed.count(), 1) << "the last two rows go together";
    useLanguage(u"es"_s);
    EXPECT_EQ(changed.count(), 2) << "each row is retitled where it stands";
    list.setCompact(false);
    EXPECT_EQ(list.rows()->count(), 4);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(BankConnectBenefitsTest, aLongDescriptionWrapsUnderTheTitleWhileTheIconStaysAtTheTop)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            width: 240
            height: row.implicitHeight
            color: Theme.palette.surface
            BenefitRow {
                id: row
                width: parent.width
                icon: "lock.shield.fill"
                title: "Read-only access"
                description: "We can never move money or make changes to your accounts, and we never see your bank password either."
            }
        })",
                                  {}, {240, 160}));
    m_view.screenshot(u"BenefitRow-long"_s);
    const QQuickItem *description = m_view.find(u"benefit-description"_s);
    EXPECT_GT(description->property("lineCount").toInt(), 2);
    const QQuickItem *title = m_view.find(u"benefit-title"_s);
    EXPECT_GT(description->y(), title->y());
    EXPECT_EQ(description->x(), title->x());
    // Climbs from the description through its parent to the row, and relies on the icon tile being
    // the row's first child; a change to that nesting breaks these lines even if the layout looks
    // the same.
    const QQuickItem *row = description->parentItem()->parentItem();
    EXPECT_GT(row->height(), 40);
    const QQuickItem *iconTile = row->childItems().first();
    // The row is taller than the 40 high tile, so a centred tile would sit lower: in a row of 100
    // it would be at (100 - 40) / 2 = 30.
    EXPECT_EQ(iconTile->y(), 0);
    EXPECT_EQ(iconTile->size(), QSizeF(40, 40));
}

} // namespace
