#include "ViewModels/Components/CategoryPickerModel.h"

#include "Platform/UserDefaults.h"
#include "Services/CategoryServicing.h"
#include "Services/CategoryStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/Components/Theme.h"
#include "Views/ViewHarness.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers every fetch with the catalogue the test put in `next`.
class FakeCategoryService : public CategoryServicing
{
public:
    QCoro::Task<CategoryCatalog> fetchCategories(Async::CancellationToken) override
    {
        co_return next;
    }

    CategoryCatalog next;
};

// A catalogue in the service's own order, which is not the categories' declaration order, and
// with an option that names no budget category.
CategoryCatalog spanishCatalogue()
{
    return CategoryCatalog({{u"Groceries"_s, u"Supermercado"_s, 0},
                            {u"Pets"_s, u"Mascotas"_s, 1},
                            {u"Housing"_s, u"Vivienda"_s, 2},
                            {u"Bills & Fees"_s, u"Facturas y comisiones"_s, 3}});
}

CategoryCatalog englishCatalogue()
{
    return CategoryCatalog({{u"Groceries"_s, u"Food shopping"_s, 0},
                            {u"Pets"_s, u"Pets"_s, 1},
                            {u"Housing"_s, u"Home"_s, 2},
                            {u"Bills & Fees"_s, u"Bills"_s, 3}});
}

struct Row
{
    QString category;
    QString name;
    QString identifier;
    bool hasDivider;

    friend bool operator==(const Row &, const Row &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Row &row)
    {
        return out << row.identifier.toStdString() << " \"" << row.name.toStdString() << "\""
                   << (row.hasDivider ? " with divider" : "");
    }
};

QList<Row> rowsOf(const CategoryPickerModel &model)
{
    QList<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows.append({index.data(CategoryPickerModel::categoryRole).toString(),
                     index.data(CategoryPickerModel::nameRole).toString(),
                     index.data(CategoryPickerModel::identifierRole).toString(),
                     index.data(CategoryPickerModel::hasDividerRole).toBool()});
    }
    return rows;
}

// The shared category store is the test's own, over a fake service and the test's preferences.
class CategoryPickerTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_store = CategoryStore::create(
                {m_service, UserDefaults::standard(), [] { return u"es"_s; }, false});
        CategoryStore::setShared(m_store);
        replaceCatalogue(spanishCatalogue());
    }

    void TearDown() override
    {
        CategoryStore::setShared(nullptr);
        UserDefaults::standard()->remove(u"appColorScheme"_s);
        Theme::shared()->update();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // As a fetch in a new language or a fresh fetch would.
    void replaceCatalogue(const CategoryCatalog &catalogue)
    {
        m_service->next = catalogue;
        TestSupport::runTask(m_store->fetchCategories());
        ASSERT_EQ(m_store->catalog(), catalogue);
    }

    void screenshotBothSchemes(const QString &name)
    {
        for (const QStringView scheme : {u"light", u"dark"}) {
            ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, scheme.toString()));
            Theme::shared()->update();
            m_view.settle();
            m_view.screenshot(name + u"-"_s + scheme.toString());
        }
    }

    bool isSelectedForAssistiveTechnology(const QString &name) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_view.find(name));
        return accessible && accessible->state().selected;
    }

    bool showsCheckMark(const QString &category) const
    {
        return m_view.find(u"category-"_s + category + u"-check"_s)->isVisible();
    }

    const std::shared_ptr<FakeCategoryService> m_service = std::make_shared<FakeCategoryService>();
    std::shared_ptr<CategoryStore> m_store;
    TestSupport::ViewHarness m_view;
};

TEST_F(CategoryPickerTest, listsTheOfferedCategoriesElseTheCataloguesInItsOrder)
{
    struct Case
    {
        const char *name;
        QVariant offered;
        QList<Row> rows;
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
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    replaceCatalogue(englishCatalogue());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_EQ(rowsOf(model).value(0).name, u"Food shopping"_s);

    // A catalogue that lists other categories changes the rows themselves.
    replaceCatalogue(CategoryCatalog({{u"Travel"_s, u"Viajes"_s, 0}}));
    EXPECT_EQ(rowsOf(model),
              (QList<Row> {{u"Travel"_s, u"Viajes"_s, u"category-Travel"_s, false}}));
}

class CategoryPickerViewTest : public CategoryPickerTest
{
protected:
    // The caller owns the choice: a pick is recorded and written back, as a sheet's view model
    // would.
    QQuickItem *loadPicker(const QVariant &offered = QVariant())
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                property alias offered: picker.offered
                anchors.fill: parent
                property alias selection: picker.selection
                property var picks: []
                color: Theme.palette.surface
                CategoryPicker {
                    id: picker
                    x: 20; y: 20
                    width: 320
                    onPicked: category => {
                        parent.picks = parent.picks.concat([category])
                        selection = category
                    }
                }
            })",
                                 {{u"offered"_s, offered}}, {360, 260});
    }
};

TEST_F(CategoryPickerViewTest, aClickChoosesTheRowAndOnlyTheChosenRowIsMarked)
{
    QQuickItem *view = loadPicker();
    ASSERT_TRUE(view);
    for (const QStringView category : {u"Groceries", u"Housing", u"Bills & Fees"}) {
        EXPECT_FALSE(showsCheckMark(category.toString()));
        EXPECT_FALSE(isSelectedForAssistiveTechnology(u"category-"_s + category));
    }
    EXPECT_EQ(m_view.accessibleName(u"category-Bills & Fees"_s), u"Facturas y comisiones"_s);

    m_view.click(u"category-Housing"_s);
    EXPECT_EQ(view->property("picks").toStringList(), QStringList {u"Housing"_s});
    EXPECT_TRUE(showsCheckMark(u"Housing"_s));
    EXPECT_TRUE(isSelectedForAssistiveTechnology(u"category-Housing"_s));
    EXPECT_FALSE(showsCheckMark(u"Groceries"_s));

    // Choosing the chosen row again reports it again; nothing clears the choice.
    m_view.click(u"category-Housing"_s);
    EXPECT_EQ(view->property("picks").toStringList(), (QStringList {u"Housing"_s, u"Housing"_s}));
    EXPECT_TRUE(showsCheckMark(u"Housing"_s));

    m_view.click(u"category-Bills & Fees"_s);
    EXPECT_TRUE(showsCheckMark(u"Bills & Fees"_s));
    EXPECT_FALSE(showsCheckMark(u"Housing"_s));
}

TEST_F(CategoryPickerViewTest, dividersSeparateTheRowsAndNoneFollowsTheLast)
{
    ASSERT_TRUE(loadPicker());
    EXPECT_TRUE(m_view.find(u"category-Groceries-divider"_s)->isVisible());
    EXPECT_TRUE(m_view.find(u"category-Housing-divider"_s)->isVisible());
    EXPECT_FALSE(m_view.find(u"category-Bills & Fees-divider"_s)->isVisible());

    QQuickItem *empty = loadPicker(QStringList {});
    ASSERT_TRUE(empty);
    const QQuickItem *card = m_view.find(u"category-picker"_s);
    EXPECT_GE(card->height(), 0);
    EXPECT_EQ(m_view.find(u"category-Groceries"_s), nullptr);
}

TEST_F(CategoryPickerViewTest, aNewCatalogueRenamesTheRowsWithoutTheCaller)
{
    QQuickItem *view = loadPicker();
    ASSERT_TRUE(view);
    view->setProperty("selection", u"Groceries"_s);
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    m_view.settle();
    screenshotBothSchemes(u"CategoryPicker-es"_s);

    storeChoice(u"en"_s);
    AppTranslator::shared()->refresh();
    replaceCatalogue(englishCatalogue());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"category-Groceries-name"_s), u"Food shopping"_s);
    EXPECT_EQ(m_view.accessibleName(u"category-Housing"_s), u"Home"_s);
    EXPECT_TRUE(showsCheckMark(u"Groceries"_s));
    screenshotBothSchemes(u"CategoryPicker-en"_s);
}

} // namespace
