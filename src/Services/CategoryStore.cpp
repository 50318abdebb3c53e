/*
 * Keeps one catalogue in memory and fills it from three sources: the copy stored in UserDefaults,
 * the service's answer and the built-in fallback. After construction every replacement goes
 * through setCatalog(), which publishes the names before it signals, so a slot that looks up a
 * category name already gets the new words. The wait for the service is the one point where other
 * code can step in: a fetch notes m_changeCount before it and compares afterwards, while a
 * language change or sign-out raises the count.
 */
#include "Services/CategoryStore.h"

#include "Models/StoredCategoryCatalog.h"
#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CategoryServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/CategoryName.h"

#include <QHash>
#include <QLocale>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString storedCatalogKey = u"categoryCatalog"_s;

SharedInstance<CategoryStore> &sharedCategoryStore()
{
    static SharedInstance<CategoryStore> shared("CategoryStore");
    return shared;
}

} // namespace

// m_catalog has to stay declared after m_defaults and m_currentLanguageCode: members are
// initialised in declaration order, and rememberedCatalog() reads both.
CategoryStore::CategoryStore(Dependencies dependencies)
    : m_service(std::move(dependencies.service))
    , m_defaults(dependencies.defaults)
    , m_currentLanguageCode(std::move(dependencies.currentLanguageCode))
    , m_publishesListedNames(dependencies.publishesListedNames)
    , m_catalog(rememberedCatalog(m_currentLanguageCode()).value_or(CategoryCatalog::fallback()))
{
    publishListedNames();
}

std::shared_ptr<CategoryStore> CategoryStore::create(Dependencies dependencies)
{
    return std::shared_ptr<CategoryStore>(new CategoryStore(std::move(dependencies)));
}

std::shared_ptr<CategoryStore> CategoryStore::shared()
{
    return sharedCategoryStore().get();
}

void CategoryStore::setShared(std::shared_ptr<CategoryStore> store)
{
    sharedCategoryStore().set(std::move(store));
}

QList<BudgetCategory> CategoryStore::budgetCategories() const
{
    QList<BudgetCategory> categories;
    for (const CategoryOption &option : m_catalog.categories()) {
        // A value BudgetCategory does not know is skipped, so the list can be shorter than the
        // catalogue.
        if (const auto category = BudgetCategory::fromRawValue(option.value))
            categories.append(*category);
    }
    return categories;
}

QCoro::Task<> CategoryStore::fetchCategories()
{
    // Holds the store across the wait; the coroutine itself keeps only a raw this.
    const auto self = shared_from_this();
    const qint64 generation = m_changeCount;
    // Read before the wait, so that the answer is stored under the language that was current when
    // it was asked for.
    const QString languageCode = m_currentLanguageCode();

    std::optional<CategoryCatalog> received;
    try {
        auto fetching = m_service->fetchCategories(Async::CancellationToken::never());
        received = co_await fetching;
    } catch (const std::exception &) {
        // The screens keep the catalogue they have; the next launch or language change asks again.
        co_return;
    }
    // A fetch that noted 0 is dropped if a sign-out has made the count 1 by now. An empty answer
    // is dropped too, or it would replace a usable catalogue both on screen and in storage.
    if (received->categories().isEmpty() || m_changeCount != generation)
        co_return;
    setCatalog(*received);
    remember(languageCode, *received);
}

QCoro::Task<> CategoryStore::languageDidChange()
{
    const auto self = shared_from_this();
    // Must come before fetchCategories(), which notes the raised count; raised afterwards, it
    // would discard the new language's own answer.
    startNewGeneration();
    setCatalog(rememberedCatalog(m_currentLanguageCode()).value_or(CategoryCatalog::fallback()));
    auto fetching = fetchCategories();
    co_await fetching;
}

void CategoryStore::clearForSignOut()
{
    // Removed before the main-thread step, so that a store made after the sign-out starts on the
    // fallback.
    UserDefaults::standard()->remove(storedCatalogKey);
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedCategoryStore().ifInstalled())
        runOnMainThread([store] { store->resetForSignOut(); });
}

QString CategoryStore::appLanguageCode()
{
    const QString tag = AppLanguage::resolvedLanguageTag();
    const QLocale::Language language = QLocale(tag).language();
    // QLocale falls back to the C locale for a tag it does not recognise, and that has no useful
    // language code.
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return tag;
    return QLocale::languageToCode(language);
}

void CategoryStore::setCatalog(const CategoryCatalog &catalog)
{
    // Compared before the assignment below overwrites the old catalogue.
    const bool changed = m_catalog != catalog;
    m_catalog = catalog;
    publishListedNames();
    if (changed)
        Q_EMIT catalogChanged();
}

void CategoryStore::publishListedNames() const
{
    if (!m_publishesListedNames)
        return;
    QHash<QString, QString> names;
    // If a value is listed twice, the later label wins, because insert() replaces the earlier
    // entry.
    for (const CategoryOption &option : m_catalog.categories())
        names.insert(option.value, option.label);
    CategoryName::ListedNames::shared()->replace(names);
}

std::optional<CategoryCatalog> CategoryStore::rememberedCatalog(const QString &languageCode) const
{
    const std::optional<QByteArray> data = m_defaults->data(storedCatalogKey);
    if (!data)
        return std::nullopt;
    try {
        const auto stored = Decoder::parse(*data).value<StoredCategoryCatalog>();
        // One key serves all languages, so a copy stored for "es" is refused when "en" is asked
        // for. It stays stored, and switching back finds it unless an "en" answer has overwritten
        // it.
        if (stored.languageCode != languageCode)
            return std::nullopt;
        return stored.catalog;
    } catch (const DecodingError &) {
        // Left in place: the next accepted answer overwrites it, and the sign-out removes it.
        return std::nullopt;
    }
}

void CategoryStore::remember(const QString &languageCode, const CategoryCatalog &catalog)
{
    m_defaults->set(storedCatalogKey,
                    StoredCategoryCatalog {languageCode, catalog}.toJson().toJson());
}

void CategoryStore::startNewGeneration()
{
    ++m_changeCount;
    Q_EMIT changeCountChanged();
}

void CategoryStore::resetForSignOut()
{
    startNewGeneration();
    // Removed a second time because a fetch may have answered and stored its catalogue between a
    // sign-out on another thread and this step.
    m_defaults->remove(storedCatalogKey);
    setCatalog(CategoryCatalog::fallback());
}
