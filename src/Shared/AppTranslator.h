// Keeps the application's installed translators in step with the language choice, so that QML
// texts (qsTr) and the texts C++ formats for QML follow it without a restart.
#pragma once

#include "Shared/AppLanguage.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>

class QTranslator;
class UserDefaults;

// Lives on the main thread. It installs the catalogue of AppLanguage::current().resolved() on
// the application and follows "appLanguage" writes made through the shared suite's instance in
// this process; a change made by another process is picked up by refresh().
class AppTranslator : public QObject
{
    Q_OBJECT
    // Increased by one at every change of the words of the chosen language: of the language choice,
    // and of the names the service's catalogue lends them (a new language's category names come
    // after the switch, once the account has taken it). A binding or a C++ text formatted for QML
    // that reads it is evaluated again in the new language and locale.
    Q_PROPERTY(int languageRevision READ languageRevision NOTIFY languageRevisionChanged)

public:
    explicit AppTranslator(QObject *parent = nullptr);
    ~AppTranslator() override;

    // The instance of the process, installed by its composition once the application object
    // exists: asking before one was installed stops the program.
    static std::shared_ptr<AppTranslator> shared();
    // Replaces the instance of the process; none uninstalls it. The one it replaces is deleted
    // once its last holder lets it go.
    static void setShared(std::shared_ptr<AppTranslator> translator);

    int languageRevision() const;

public Q_SLOTS:
    // Reads the choice again; when it or the language it resolves to changed, swaps the
    // installed catalogue and increases the revision.
    void refresh();
    // The service's catalogue named its categories anew: increases the revision.
    void takeListedNamesChange();

Q_SIGNALS:
    // Emitted after a new catalogue of translations is installed. The application shell connects
    // it to QQmlEngine::retranslate() of each engine.
    void translationsInstalled();
    // Emitted after every increase of the revision, once the new words are in place.
    void languageRevisionChanged();

private:
    void observe(UserDefaults *store);
    QTranslator *catalogueFor(AppLanguage language) const;
    void install(AppLanguage language);

    const std::unique_ptr<QTranslator> m_english;
    const std::unique_ptr<QTranslator> m_spanish;
    QTranslator *m_installed = nullptr;
    AppLanguage m_choice;
    int m_revision = 0;
    QPointer<UserDefaults> m_observedStore;
    QMetaObject::Connection m_observation;
};
