// The service's estimate of what the user could borrow, and on what terms.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct BorrowingCapacity
{
    // Whether an estimate exists; `reason` says why when it does not.
    bool available = false;
    std::optional<QString> reason;
    std::optional<double> maxAmount;
    std::optional<double> monthlyBasis;
    std::optional<QString> basisLabel;
    std::optional<double> factorRate;
    std::optional<double> feeAmount;
    // How the amount is paid back, worded by the service.
    std::optional<QString> repaymentDesc;
    std::optional<double> dailyRepayment;
    std::optional<QString> confidence;
    bool isMerchant = false;

    // "available" and "isMerchant" are required; every other member may be absent or null
    // whatever "available" says. Figures are JSON numbers.
    static BorrowingCapacity decode(const Decoder &decoder);
};
