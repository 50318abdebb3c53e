#include "Shared/AppTranslator.h"

#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/TranslationCatalogue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTranslator>

namespace {

SharedInstance<AppTranslator> &sharedTranslator()
{
    static SharedInstance<AppTranslator> shared("AppTranslator");
    return shared;
}

} // namespace

AppTranslator::AppTranslator(QObject *parent)
    : QObject(parent)
    , m_english(TranslationCatalogue::load(AppLanguage::english))
    , m_spanish(TranslationCatalogue::load(AppLanguage::spanish))
    , m_choice(AppLanguage::current())
{
    install(m_choice.resolved());
    observe(SharedIdentifiers::sharedDefaults());
}

// The translators remove themselves from the application when they are deleted.
AppTranslator::~AppTranslator() = default;

std::shared_ptr<AppTranslator> AppTranslator::shared()
{
    return sharedTranslator().get();
}

void AppTranslator::setShared(std::shared_ptr<AppTranslator> translator)
{
    sharedTranslator().set(std::move(translator));
}

int AppTranslator::languageRevision() const
{
    return m_revision;
}

void AppTranslator::refresh()
{
    Q_ASSERT(QThread::currentThread() == thread());
    observe(SharedIdentifiers::sharedDefaults());
    const AppLanguage choice = AppLanguage::current();
    // A choice of the system's language follows the session's, which may change while the
    // choice stays.
    if (choice == m_choice && catalogueFor(choice.resolved()) == m_installed)
        return;
    m_choice = choice;
    install(choice.resolved());
    Q_EMIT translationsInstalled();
    ++m_revision;
    Q_EMIT languageRevisionChanged();
}

void AppTranslator::takeListedNamesChange()
{
    Q_ASSERT(QThread::currentThread() == thread());
    ++m_revision;
    Q_EMIT languageRevisionChanged();
}

// Any write to the suite may be the choice; refresh() tells. The connection is queued when the
// write happens on another thread.
void AppTranslator::observe(UserDefaults *store)
{
    if (store == m_observedStore)
        return;
    disconnect(m_observation);
    m_observedStore = store;
    m_observation = connect(store, &UserDefaults::valueChanged, this, &AppTranslator::refresh);
}

QTranslator *AppTranslator::catalogueFor(AppLanguage language) const
{
    return language == AppLanguage::spanish ? m_spanish.get() : m_english.get();
}

void AppTranslator::install(AppLanguage language)
{
    QTranslator *catalogue = catalogueFor(language);
    if (catalogue == m_installed)
        return;
    QCoreApplication::installTranslator(catalogue);
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed);
    m_installed = catalogue;
}
