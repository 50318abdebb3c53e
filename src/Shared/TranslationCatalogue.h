// The compiled catalogues of the interface texts, built into pelfin_shared's resources so that
// both deliverables carry them.
#pragma once

#include "Shared/AppLanguage.h"

#include <QTranslator>

#include <memory>

namespace TranslationCatalogue {

// The one context of every text built in C++ (AppLanguage::localized and localizedPlural).
inline constexpr char codeContext[] = "AppLanguage";

// A translator holding the catalogue of a resolved language (English or Spanish). English is the
// source language, so its catalogue holds only the English plural forms. A catalogue that cannot
// be loaded is logged and leaves the translator empty: texts then show in English.
std::unique_ptr<QTranslator> load(AppLanguage language);

} // namespace TranslationCatalogue
