// Values crossing between Qt and ICU. Both hold text as UTF-16, so text is copied, not converted.
#pragma once

#include "Shared/AppLanguage.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace IcuConversions {

inline icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(text.utf16(), static_cast<int32_t>(text.size()));
}

inline QString fromIcu(const icu::UnicodeString &text)
{
    return QStringView(text.getBuffer(), text.length()).toString();
}

// The locale ICU formatters are opened with, keeping the script and region of `locale`.
inline icu::Locale toIcu(const QLocale &locale)
{
    return icu::Locale(AppLanguage::icuLocaleIdentifier(locale).constData());
}

} // namespace IcuConversions
