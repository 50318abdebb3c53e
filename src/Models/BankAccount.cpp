/*
 * Decodes an account and words its balance in the account's own currency. Both
 * originalBalanceText() and exchangeRateNote() go through readableOriginalBalance(), so the figure
 * and the note appear or stay away together. Nothing is cached: each call parses the stored text
 * again.
 */
#include "Models/BankAccount.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

namespace {

struct OriginalBalance
{
    double amount;
    QString currency;
};

// The balance is read as the C library reads a number in the POSIX locale, so a leading '+',
// which the wire reader refuses, is taken too; blanks and trailing characters are not.
std::optional<OriginalBalance> readableOriginalBalance(const BankAccount &account)
{
    // Both members are needed: an amount without its currency cannot be formatted.
    if (!account.originalBalance || !account.originalCurrency)
        return std::nullopt;
    QStringView text = *account.originalBalance;
    // "+12.5" is passed on as "12.5". "+-3" keeps its plus, so the reader refuses it; stripping
    // the sign there would let it through as -3.
    if (text.startsWith(u'+') && !text.sliced(1).startsWith(u'-'))
        text = text.sliced(1);
    const std::optional<Decimal> amount = WireMoney::read(text);
    if (!amount)
        return std::nullopt;
    // The double serves formatting; the account keeps the exact decimal text.
    return OriginalBalance {amount->toDouble(), *account.originalCurrency};
}

} // namespace

BankAccount BankAccount::decode(const Decoder &decoder)
{
    return {
            .id = decoder.decode<QString>("id"),
            .institutionName = decoder.decodeIfPresent<QString>("institution"),
            .accountName = decoder.decode<QString>("accountName"),
            .maskedNumber = decoder.decodeIfPresent<QString>("maskedNumber"),
            .accountType = decoder.decode<QString>("accountType"),
            .balance = decoder.decodeIfPresent<QString>("balance"),
            .availableBalance = decoder.decodeIfPresent<QString>("availableBalance"),
            .currency = decoder.decode<QString>("currency"),
            .originalBalance = decoder.decodeIfPresent<QString>("originalBalance"),
            .originalCurrency = decoder.decodeIfPresent<QString>("originalCurrency"),
            .isActive = decoder.decode<bool>("isActive"),
    };
}

QString BankAccount::originalBalanceText(const QString &displayCurrency) const
{
    const std::optional<OriginalBalance> original = readableOriginalBalance(*this);
    if (!original)
        return balanceUnavailableText();
    // The account's currency goes with the amount, while displayCurrency comes from the caller and
    // affects how the currency is shown.
    return CurrencyFormatting::formatCurrency(original->amount, displayCurrency,
                                              original->currency);
}

std::optional<QString> BankAccount::exchangeRateNote() const
{
    // Tests the same condition as the text, so an unreadable balance such as "12,5" gets no note
    // about a missing rate.
    if (!readableOriginalBalance(*this))
        return std::nullopt;
    return noExchangeRateText();
}

QString BankAccount::balanceUnavailableText()
{
    return AppLanguage::localized("Balance unavailable");
}

QString BankAccount::noExchangeRateText()
{
    return AppLanguage::localized("No exchange rate today");
}
