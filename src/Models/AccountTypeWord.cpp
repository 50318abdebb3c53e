#include "Models/AccountTypeWord.h"

#include "Shared/AppLanguage.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TypeWord
{
    QLatin1StringView type;
    const char *word;
};

constexpr std::array knownTypeWords {
        TypeWord {"transaction"_L1, QT_TRANSLATE_NOOP("AppLanguage", "Transaction")},
        TypeWord {"savings"_L1, QT_TRANSLATE_NOOP("AppLanguage", "Savings")},
        TypeWord {"credit_card"_L1, QT_TRANSLATE_NOOP("AppLanguage", "Credit Card")},
        TypeWord {"loan"_L1, QT_TRANSLATE_NOOP("AppLanguage", "Loan")},
        TypeWord {"mortgage"_L1, QT_TRANSLATE_NOOP("AppLanguage", "Mortgage")},
};

} // namespace

std::optional<QString> accountTypeWord(QStringView type)
{
    const auto known = std::ranges::find_if(knownTypeWords, [type](const TypeWord &entry) {
        return type.compare(entry.type, Qt::CaseInsensitive) == 0;
    });
    if (known == knownTypeWords.end())
        return std::nullopt;
    return AppLanguage::localized(known->word);
}
