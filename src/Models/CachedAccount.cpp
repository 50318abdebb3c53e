#include "Models/CachedAccount.h"

#include "Models/BankAccount.h"
#include "Models/CacheReading.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TypeLabel
{
    QLatin1StringView type;
    QLatin1StringView label;
};

constexpr std::array knownTypeLabels {
        TypeLabel {"transaction"_L1, "Transaction"_L1}, TypeLabel {"savings"_L1, "Savings"_L1},
        TypeLabel {"credit_card"_L1, "Credit Card"_L1}, TypeLabel {"loan"_L1, "Loan"_L1},
        TypeLabel {"mortgage"_L1, "Mortgage"_L1},
};

bool isWordBreak(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

// The first letter of each word in upper case and the rest in lower case.
QString capitalised(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype index = 0; index < text.size();) {
        // A letter outside the Basic Multilingual Plane is two UTF-16 units, changed together.
        const qsizetype length = text[index].isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        const QString character = text.sliced(index, length);
        if (isWordBreak(text[index])) {
            result += character;
            atWordStart = true;
        } else {
            result += atWordStart ? character.toUpper() : character.toLower();
            atWordStart = false;
        }
        index += length;
    }
    return result;
}

} // namespace

CachedAccount::CachedAccount(const BankAccount &account, qint64 index)
    : id(account.id)
    , institutionName(account.institutionName.value_or(QString()))
    , accountName(account.accountName)
    , maskedNumber(account.maskedNumber.value_or(QString()))
    , accountType(account.accountType)
    , balance(account.balance ? CacheReading::number(*account.balance) : std::nullopt)
    , availableBalance(account.availableBalance ? CacheReading::number(*account.availableBalance)
                                                : std::nullopt)
    , currency(account.currency)
    , originalBalance(account.originalBalance)
    , originalCurrency(account.originalCurrency)
    , isActive(account.isActive)
    , position(index)
    , cachedAt(QDateTime::currentDateTimeUtc())
{ }

QString CachedAccount::typeLabel() const
{
    const QString lowered = accountType.toLower();
    const auto known
            = std::find_if(knownTypeLabels.cbegin(), knownTypeLabels.cend(),
                           [&lowered](const TypeLabel &entry) { return entry.type == lowered; });
    return known != knownTypeLabels.cend() ? QString(known->label) : capitalised(accountType);
}
