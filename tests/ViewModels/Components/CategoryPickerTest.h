// The fixture of the category picker's tests, its model's and its view's: the shared category
// store is the test's own, over a fake service and the test's preferences, and holds a catalogue
// in Spanish to start.
#pragma once

#include "Platform/UserDefaults.h"
#include "Services/CategoryServicing.h"
#include "Services/CategoryStore.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"

#include <memory>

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

class CategoryPickerTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_store = CategoryStore::create(
                {m_service, UserDefaults::standard(), [] { return QStringLiteral("es"); }, false});
        CategoryStore::setShared(m_store);
        replaceCatalogue(spanishCatalogue());
    }

    // A catalogue in the service's own order, which is not the categories' declaration order,
    // and with an option that names no budget category.
    static CategoryCatalog spanishCatalogue()
    {
        return CategoryCatalog(
                {{QStringLiteral("Groceries"), QStringLiteral("Supermercado"), 0},
                 {QStringLiteral("Pets"), QStringLiteral("Mascotas"), 1},
                 {QStringLiteral("Housing"), QStringLiteral("Vivienda"), 2},
                 {QStringLiteral("Bills & Fees"), QStringLiteral("Facturas y comisiones"), 3}});
    }

    static CategoryCatalog englishCatalogue()
    {
        return CategoryCatalog({{QStringLiteral("Groceries"), QStringLiteral("Food shopping"), 0},
                                {QStringLiteral("Pets"), QStringLiteral("Pets"), 1},
                                {QStringLiteral("Housing"), QStringLiteral("Home"), 2},
                                {QStringLiteral("Bills & Fees"), QStringLiteral("Bills"), 3}});
    }

    // As a fetch in a new language or a fresh fetch would.
    void replaceCatalogue(const CategoryCatalog &catalogue)
    {
        m_service->next = catalogue;
        TestSupport::runTask(m_store->fetchCategories());
        ASSERT_EQ(m_store->catalog(), catalogue);
    }

    const std::shared_ptr<FakeCategoryService> m_service = std::make_shared<FakeCategoryService>();
    std::shared_ptr<CategoryStore> m_store;
};
