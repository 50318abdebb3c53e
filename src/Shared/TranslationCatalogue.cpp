/*
 * Loads one compiled catalogue from the resources into a new translator, which the caller owns and
 * has yet to install.
 */
#include "Shared/TranslationCatalogue.h"

#include "Platform/Logging.h"

using namespace Qt::StringLiterals;

namespace TranslationCatalogue {

std::unique_ptr<QTranslator> load(AppLanguage language)
{
    Q_ASSERT(language != AppLanguage::system);
    // Past the assertion, whatever is not Spanish takes the English catalogue.
    const QString path = language == AppLanguage::spanish ? u":/i18n/pelfin_es.qm"_s
                                                          : u":/i18n/pelfin_en.qm"_s;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        qCWarning(lcUi) << "Cannot load the translation catalogue" << path;
    return translator;
}

} // namespace TranslationCatalogue
