// The category catalogue for the application's current language: remembered between launches,
// refreshed from the service, and handed to the category-name resolver so that every screen names
// categories in the catalogue's words. Until a catalogue for the current language is known, the
// built-in English one serves.
//
// Main thread only, but for clearForSignOut(). A fetch that started before a language change or a
// sign-out is dropped when it answers (changeCount tells them apart).
#pragma once

#include "Models/CategoryCatalog.h"
#include "Shared/BudgetCategory.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CategoryServicing;
class UserDefaults;

class CategoryStore
    : public QObject
    , public std::enable_shared_from_this<CategoryStore>
{
    Q_OBJECT
    // Every assignment publishes the listed names; observers hear only of a different catalogue.
    Q_PROPERTY(CategoryCatalog catalog READ catalog NOTIFY catalogChanged)
    // Moves with each language change and sign-out clear.
    Q_PROPERTY(qint64 changeCount READ changeCount NOTIFY changeCountChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<CategoryServicing> service;
        // Where the catalogue is remembered; must outlive the store.
        UserDefaults *defaults = nullptr;
        // The language code catalogues are fetched and remembered for.
        std::function<QString()> currentLanguageCode;
        // Whether the catalogue is published to CategoryName::ListedNames::shared()->
        bool publishesListedNames = false;
    };

    // Starts on the catalogue remembered for the current language, else the fallback, and
    // publishes it. Sends nothing.
    static std::shared_ptr<CategoryStore> create(Dependencies dependencies);

    // The one installed; none stops the program.
    static std::shared_ptr<CategoryStore> shared();
    static void setShared(std::shared_ptr<CategoryStore> store);

    const CategoryCatalog &catalog() const { return m_catalog; }
    qint64 changeCount() const { return m_changeCount; }

    // The budget categories the catalogue's values name exactly, in catalogue order; savings and
    // investments included.
    QList<BudgetCategory> budgetCategories() const;

    // Asks the service once. An answer is taken and remembered for the language of the moment the
    // fetch started, unless it is empty or the language changed or the user signed out meanwhile.
    // A failure changes nothing. Never throws.
    QCoro::Task<> fetchCategories();
    // Drops any fetch in flight, shows the catalogue remembered for the new language (else the
    // fallback) at once, then fetches.
    QCoro::Task<> languageDidChange();

    // Forgets the remembered catalogue at once, on any thread; then, on the main thread (at once
    // when called there), drops any fetch in flight and returns the shared store to the fallback.
    static void clearForSignOut();

    // The language code of the application's language choice: "es" for "es-419", "en" for
    // "en-AU", or the tag itself when it names no language.
    static QString appLanguageCode();

Q_SIGNALS:
    void catalogChanged();
    void changeCountChanged();

private:
    explicit CategoryStore(Dependencies dependencies);

    void setCatalog(const CategoryCatalog &catalog);
    void publishListedNames() const;
    std::optional<CategoryCatalog> rememberedCatalog(const QString &languageCode) const;
    void remember(const QString &languageCode, const CategoryCatalog &catalog);
    void startNewGeneration();
    void resetForSignOut();

    const std::shared_ptr<CategoryServicing> m_service;
    UserDefaults *const m_defaults;
    const std::function<QString()> m_currentLanguageCode;
    const bool m_publishesListedNames;
    CategoryCatalog m_catalog;
    qint64 m_changeCount = 0;
};
