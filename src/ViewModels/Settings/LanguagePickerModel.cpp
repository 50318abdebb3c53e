/*
 * Keeps the picker's rows and its stored tag in step with the shared defaults and the running
 * translation. A pick leaves through choose() and comes back as a valueChanged of the store, which
 * readStoredChoice() turns into signals. A new language revision rebuilds the rows and announces
 * choiceText again, because the wording of the system entry depends on the current language.
 */
#include "ViewModels/Settings/LanguagePickerModel.h"

#include "Platform/UserDefaults.h"
#include "Services/LanguageSync.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/SharedIdentifiers.h"

using namespace Qt::StringLiterals;

namespace {

const QString choiceKey = u"appLanguage"_s;

// The languages are named in their own language, so that a reader who does not understand the
// current one still finds theirs; only the system entry speaks the current language.
QString entryText(AppLanguage language)
{
    switch (language.value()) {
    case AppLanguage::system:
        return AppLanguage::localized("System default");
    case AppLanguage::english:
        return u"English"_s;
    case AppLanguage::spanish:
        return u"Español"_s;
    }
    // Each case above returns, so a language added to AppLanguage needs its own case here: getting
    // past the switch is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

std::array<ListRole<LanguagePickerEntry>, 2> LanguagePickerEntry::roles()
{
    return {listRole<&LanguagePickerEntry::id>("tag"),
            listRole<&LanguagePickerEntry::text>("text")};
}

LanguagePickerModel::LanguagePickerModel(QObject *parent)
    : QObject(parent)
    , m_store(SharedIdentifiers::sharedDefaults())
{
    connect(m_store, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == choiceKey)
            readStoredChoice();
    });
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &LanguagePickerModel::updateEntries);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &LanguagePickerModel::choiceTextChanged);
    updateEntries();
    readStoredChoice();
}

int LanguagePickerModel::selectedIndex() const
{
    // updateEntries() builds the rows from this same list in the same order, so a position found
    // here is also a row number of m_entries.
    const QList<AppLanguage> languages = AppLanguage::allCases();
    for (qsizetype index = 0; index < languages.size(); ++index) {
        if (languages.at(index).rawValue() == m_languageRaw)
            return int(index);
    }
    return -1;
}

QString LanguagePickerModel::choiceText() const
{
    return entryText(AppLanguage::fromRawValue(m_languageRaw).value_or(AppLanguage::system));
}

void LanguagePickerModel::updateEntries()
{
    QList<LanguagePickerEntry> entries;
    for (const AppLanguage language : AppLanguage::allCases())
        entries.append({language.rawValue(), entryText(language)});
    m_entries.replace(std::move(entries));
}

void LanguagePickerModel::choose(const QString &tag)
{
    LanguageSync::choose(AppLanguage::fromRawValue(tag).value_or(AppLanguage::system));
}

void LanguagePickerModel::readStoredChoice()
{
    // m_store is a guarded pointer and turns null if the defaults are destroyed; the choice then
    // reads as "system".
    const QString stored = m_store ? m_store->string(choiceKey).value_or(u"system"_s) : u"system"_s;
    // Storing the same tag again ends here, without any signal.
    if (stored == m_languageRaw)
        return;
    m_languageRaw = stored;
    Q_EMIT languageRawChanged();
    Q_EMIT choiceTextChanged();
}
