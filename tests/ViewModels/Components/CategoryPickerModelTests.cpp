#include "ViewModels/Components/CategoryPickerModel.h"

#include "TestSupport/WarningCapture.h"
#include "ViewModels/Components/CategoryPickerTest.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct categoryPickerRow
{
    QString category;
    QString name;
    QString identifier;
    bool hasDivider;

    friend bool operator==(const categoryPickerRow &, const categoryPickerRow &) = default;
    friend std::ostream &operator<<(std::ostream &out, const categoryPickerRow &row)
    {
        return out << row.identifier.toStdString() << " \"" << row.name.toStdString() << "\""
                   << (row.hasDivider ? " with divider" : "");
    }
};

QList<categoryPickerRow> rowsOf(const CategoryPickerModel &model)
{
    QList<categoryPickerRow> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows.append({index.data(CategoryPickerModel::categoryRole).toString(),
                     index.data(CategoryPickerModel::nameRole).toString(),
                     index.data(CategoryPickerModel::identifierRole).toString(),
                     index.data(CategoryPickerModel::hasDividerRole).toBool()});
    }
    return rows;
}

TEST_F(CategoryPickerTest, listsTheOfferedCategoriesElseTheCataloguesInItsOrder)
{
    struct Case
    {
        const char *name;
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
        QAbstractItemModelTester tester(&model,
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
        model.setOffered(QStringList {u"groceries"_s, u"Housing"_s});
        EXPECT_TRUE(warnings.all().find("\"groceries\", which names no category")
                    != std::string::npos)
                << warnings.all();
    }
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0).data(CategoryPickerModel::categoryRole), u"Housing"_s);
}

TEST_F(CategoryPickerTest, aReplacedCatalogueRenamesTheRowsAndKeepsThem)
{
    CategoryPickerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    replaceCatalogue(englishCatalogue());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_EQ(rowsOf(model).value(0).name, u"Food shopping"_s);

    // A catalogue that lists other categories changes the rows themselves.
    replaceCatalogue(CategoryCatalog({{u"Travel"_s, u"Viajes"_s, 0}}));
    EXPECT_EQ(rowsOf(model),
              (QList<categoryPickerRow> {{u"Travel"_s, u"Viajes"_s, u"category-Travel"_s, false}}));
}

} // namespace
