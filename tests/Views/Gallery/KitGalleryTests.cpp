#include "Views/ViewTest.h"

#include "Models/BankAccount.h"
#include "Models/Transaction.h"
#include "Platform/UserDefaults.h"
#include "Services/CategoryStore.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/CategoryPickerTest.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class KitGalleryTest : public ViewTest
{
protected:
    void TearDown() override
    {
        m_view.clear();
        CategoryStore::setShared(nullptr);
        ViewTest::TearDown();
    }

    // The category catalogue the service sends in `languageCode`, as the store holds it once it
    // has been fetched.
    static void useCategoriesIn(const QString &languageCode, const CategoryCatalog &catalogue)
    {
        const auto service = std::make_shared<FakeCategoryService>();
        service->next = catalogue;
        const auto store = CategoryStore::create(
                {service, UserDefaults::standard(), [languageCode] { return languageCode; }, false});
        TestSupport::runTask(store->fetchCategories());
        CategoryStore::setShared(store);
    }
};

BankAccount account(const std::optional<QString> &originalBalance,
                    const std::optional<QString> &originalCurrency)
{
    BankAccount account;
    account.id = u"acc-1"_s;
    account.accountName = u"Everyday"_s;
    account.accountType = u"transaction"_s;
    account.currency = u"AUD"_s;
    account.originalBalance = originalBalance;
    account.originalCurrency = originalCurrency;
    return account;
}

// Writes KitGallery-<language>-<scheme>.png into PELFIN_SCREENSHOTS: the page a person looks at
// to judge the kit, with a row's action menu open. Each language gets the page made afresh in
// it, with the example texts from the page's own catalogue and the service's categories in that
// language.
TEST_F(KitGalleryTest, showsEveryComponentInBothAppearancesAndLanguages)
{
    QTranslator spanishExamples;
    ASSERT_TRUE(spanishExamples.load(u":/gallery/i18n/kit_gallery_es.qm"_s));
    Transaction purchase;
    purchase.id = u"tx-1"_s;
    purchase.sharedBudgetId = u"sb-1"_s;
    const QVariantMap models {
            {u"sharedPurchase"_s, QVariant::fromValue(purchase)},
            {u"foreignAccount"_s, QVariant::fromValue(account(u"1234.5"_s, u"GBP"_s))},
            {u"unreadableAccount"_s, QVariant::fromValue(account(std::nullopt, std::nullopt))}};

    const struct
    {
        QString language;
        QString cancel;
        QString edit;
        CategoryCatalog categories;
    } languages[] = {
            {u"en"_s, u"Cancel"_s, u"Edit"_s,
             CategoryCatalog({{u"Housing"_s, u"Housing"_s, 0},
                              {u"Groceries"_s, u"Groceries"_s, 1},
                              {u"Transport"_s, u"Transport"_s, 2},
                              {u"Utilities"_s, u"Utilities"_s, 3}})},
            {u"es"_s, u"Cancelar"_s, u"Editar"_s,
             CategoryCatalog({{u"Housing"_s, u"Vivienda"_s, 0},
                              {u"Groceries"_s, u"Supermercado"_s, 1},
                              {u"Transport"_s, u"Transporte"_s, 2},
                              {u"Utilities"_s, u"Servicios"_s, 3}})}};
    for (const auto &page : languages) {
        SCOPED_TRACE(page.language.toStdString());
        if (page.language == u"es")
            QCoreApplication::installTranslator(&spanishExamples);
        useLanguage(page.language);
        useCategoriesIn(page.language, page.categories);
        ASSERT_TRUE(m_view.loadUrl(QUrl(u"qrc:/gallery/KitGallery.qml"_s), models, {1240, 1780}));
        EXPECT_EQ(m_view.accessibleName(u"gallery-cancel"_s), page.cancel);
        m_view.click(u"gallery-budget-row"_s, Qt::RightButton);
        ASSERT_TRUE(m_view.waitFor(u"row-action-"_s + page.edit));
        for (const QStringView scheme : {u"light", u"dark"}) {
            useScheme(scheme);
            m_view.screenshot(u"KitGallery-"_s + page.language + u'-' + scheme);
        }
        useScheme(u"light");
    }
    QCoreApplication::removeTranslator(&spanishExamples);
    useLanguage(u"en"_s);
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Back"_s)
            << "the components' own texts follow the language";
}

} // namespace
