// One account's line in the cash the forecast starts from.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct AccountBalance
{
    QString accountName;
    QString institution;
    // A JSON number, unlike the balances of BankAccount; none when the service has no usable
    // balance, which screens show as BankAccount::balanceUnavailableText().
    std::optional<double> balance;
    QString accountType;

    // "accountName", "institution" and "accountType" are required; "balance" may be absent or null.
    static AccountBalance decode(const Decoder &decoder);
};
