/*
 * Asks for the catalogue of the current language on each call, and falls back to the key's own
 * text when there is no catalogue or no translation.
 */
#include "Widgets/SystemTexts.h"

#include "Shared/TranslationCatalogue.h"

#include <QTranslator>

#include <memory>

namespace SystemTexts {

QString inChosenLanguage(const char *key)
{
    const std::unique_ptr<QTranslator> catalogue
            = TranslationCatalogue::load(AppLanguage::current().resolved());
    const QString translated = catalogue ? catalogue->translate(context, key) : QString();
    return translated.isEmpty() ? QString::fromUtf8(key) : translated;
}

} // namespace SystemTexts
