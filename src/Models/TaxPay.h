// One pay the user entered, with what the service found of it at the bank. Amounts are decimal
// texts and days "yyyy-MM-dd".
#pragma once

#include "Models/TaxPayDeposit.h"
#include "Models/TaxPayQuestion.h"
#include "Models/TaxPayStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

class Decoder;

struct TaxPay
{
    QString id;
    // Empty when the service has none.
    QString employer;
    QString payDate;
    // The gross amount entered.
    QString earned;
    QString currency;
    TaxPayStatus status = TaxPayStatus::noBankData;
    std::optional<QString> reachedYourBank;
    std::optional<QString> leftToExplain;
    std::optional<TaxPayDeposit> deposit;
    // The keys of the reasons the user gave.
    QStringList reasons;
    // The key of the user's answer to the question; an empty answer is none.
    std::optional<QString> notSeenAnswer;
    std::optional<TaxPayQuestion> question;

    static TaxPay decode(const Decoder &decoder);

    friend bool operator==(const TaxPay &, const TaxPay &) = default;
};
