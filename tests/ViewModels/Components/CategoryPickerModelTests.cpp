/*
 * Checks the rows a category picker lists and how they change when the offer or the catalogue
 * does. With no offer set the rows come from the catalogue, otherwise from the offer, with the
 * catalogue supplying the names. The fixture's replaceCatalogue reaches a model that already
 * exists, with no call on the model itself. The tests read rows back by role name, and count model
 * signals to show that rows which stay are updated in place and not rebuilt.
 */
#include "ViewModels/Components/CategoryPickerModel.h"

#include "TestSupport/WarningCapture.h"
#include "ViewModels/Components/CategoryPickerTest.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One row as plain values, so that whole lists can be compared at once and a mismatch in one field
// fails the comparison.
struct categoryPickerRow
{
    QString category;
    QString name;
    QString identifier;
    bool hasDivider;

    friend bool operator==(const categoryPickerRow &, const categoryPickerRow &) = default;
    // GoogleTest finds this operator through the argument's type and uses it to print rows when a
    // comparison fails. The category shows through the identifier, which ends in it.
    friend std::ostream &operator<<(std::ostream &out, const categoryPickerRow &row)
    {
        return out << row.identifier.toStdString() << " \"" << row.name.toStdString() << "\""
                   << (row.hasDivider ? " with divider" : "");
    }
};

// The rows as a view reads them, through their role names.
QList<categoryPickerRow> rowsOf(CategoryPickerModel &model)
{
    KeyedListModelBase &rows = *model.rows();
    QList<categoryPickerRow> read;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // The map is keyed by role name, so a role that is missing or renamed reads as an empty
        // string or false and fails the comparison.
        const QVariantMap values = rows.get(row);
        read.append({values.value(u"category"_s).toString(), values.value(u"name"_s).toString(),
                     values.value(u"identifier"_s).toString(),
                     values.value(u"hasDivider"_s).toBool()});
    }
    return read;
}

TEST_F(CategoryPickerTest, listsTheOfferedCategoriesElseTheCataloguesInItsOrder)
{
    struct Case
    {
        const char *name;
        // An empty variant and an empty list differ: the first falls back to the catalogue, the
        // second lists nothing.
        QVariant offered;
        QList<categoryPickerRow> rows;
    };
    const Case cases[] = {
            {"nothing offered: the catalogue's categories in its order, unknown options skipped",
             QVariant(),
             {{u"Groceries"_s, u"Supermercado"_s, u"category-Groceries"_s, true},
              {u"Housing"_s, u"Vivienda"_s, u"category-Housing"_s, true},
              {u"Bills & Fees"_s, u"Facturas y comisiones"_s, u"category-Bills & Fees"_s, false}}},
            {"offered: exactly those, in that order, named by the catalogue else by raw value",
             QStringList {u"Work & Business"_s, u"Housing"_s},
             {{u"Work & Business"_s, u"Work & Business"_s, u"category-Work & Business"_s, true},
              {u"Housing"_s, u"Vivienda"_s, u"category-Housing"_s, false}}},
            {"a single row has no divider",
             QStringList {u"Groceries"_s},
             {{u"Groceries"_s, u"Supermercado"_s, u"category-Groceries"_s, false}}},
            {"an empty offer lists nothing", QStringList {}, {}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CategoryPickerModel model;
        // Attached before the offer is set, so the tester also watches the change of rows that
        // setOffered makes.
        QAbstractItemModelTester tester(model.rows(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setOffered(testCase.offered);
        EXPECT_EQ(rowsOf(model), testCase.rows);
    }
}

TEST_F(CategoryPickerTest, anOfferedValueThatNamesNoCategoryIsLeftOutWithAWarning)
{
    CategoryPickerModel model;
    {
        const TestSupport::WarningCapture warnings;
        // Categories are matched by exact case: "groceries" is not "Groceries", so only Housing
        // remains.
        model.setOffered(QStringList {u"groceries"_s, u"Housing"_s});
        EXPECT_TRUE(warnings.all().find("\"groceries\", which names no category")
                    != std::string::npos)
                << warnings.all();
    }
    EXPECT_EQ(rowsOf(model),
              (QList<categoryPickerRow> {
                      {u"Housing"_s, u"Vivienda"_s, u"category-Housing"_s, false}}));
}

// The signals a change of the rows sent: a view rebuilds a delegate for each row it is told came,
// and every delegate at a reset.
struct RowSignals
{
    // The spies count from construction on, so build this after the setup whose signals should not
    // be counted.
    explicit RowSignals(QAbstractItemModel *rows)
        : resets(rows, &QAbstractItemModel::modelReset)
        , inserted(rows, &QAbstractItemModel::rowsInserted)
        , removed(rows, &QAbstractItemModel::rowsRemoved)
        , changed(rows, &QAbstractItemModel::dataChanged)
    { }

    QSignalSpy resets;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy changed;
};

TEST_F(CategoryPickerTest, aReplacedCatalogueRenamesTheRowsAndKeepsThem)
{
    CategoryPickerModel model;
    QAbstractItemModelTester tester(model.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    {
        // The inner scope ends these spies before the second replacement, which gets a fresh set.
        const RowSignals rowSignals(model.rows());
        replaceCatalogue(englishCatalogue());
        EXPECT_EQ(rowSignals.resets.count(), 0);
        EXPECT_EQ(rowSignals.inserted.count() + rowSignals.removed.count(), 0);
        // The number of dataChanged signals is left open, since one signal may cover several rows.
        EXPECT_FALSE(rowSignals.changed.isEmpty());
        // value(0) gives an empty row when the list is empty, so a failure is reported here
        // without reading out of range.
        EXPECT_EQ(rowsOf(model).value(0).name, u"Food shopping"_s);
    }

    // A catalogue that lists other categories changes the rows themselves.
    const RowSignals rowSignals(model.rows());
    replaceCatalogue(CategoryCatalog({{u"Travel"_s, u"Viajes"_s, 0}}));
    EXPECT_EQ(rowsOf(model),
              (QList<categoryPickerRow> {{u"Travel"_s, u"Viajes"_s, u"category-Travel"_s, false}}));
    // Even when no category is kept, the rows have to change through inserts, removals or updates
    // and not through a reset.
    EXPECT_EQ(rowSignals.resets.count(), 0);
}

TEST_F(CategoryPickerTest, aNewOfferKeepsTheRowsOfTheCategoriesItKeeps)
{
    CategoryPickerModel model;
    QAbstractItemModelTester tester(model.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setOffered(QStringList {u"Groceries"_s, u"Housing"_s});
    // Built after the first offer, so only the signals of the second one are counted.
    const RowSignals rowSignals(model.rows());

    model.setOffered(QStringList {u"Groceries"_s, u"Housing"_s, u"Travel"_s});

    EXPECT_EQ(rowSignals.resets.count(), 0);
    EXPECT_EQ(rowSignals.removed.count(), 0);
    // Stops the test here if nothing was inserted, because first() below needs an entry.
    ASSERT_EQ(rowSignals.inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last. Groceries and Housing hold rows 0
    // and 1, so Travel comes in at 2.
    EXPECT_EQ(rowSignals.inserted.first().at(1).toInt(), 2);
    // The row that was last gains its divider, and only that changes on it.
    ASSERT_EQ(rowSignals.changed.count(), 1);
    // The first argument of dataChanged is the top left index, here the row of Housing, which is
    // no longer last.
    EXPECT_EQ(rowSignals.changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(rowsOf(model).value(1),
              (categoryPickerRow {u"Housing"_s, u"Vivienda"_s, u"category-Housing"_s, true}));
}

} // namespace
