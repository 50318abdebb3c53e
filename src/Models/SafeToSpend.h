// The safe-to-spend figure of the daily insights, with the numbers the service worked it out
// from. The client shows these values and never recomputes the figure from its parts. (The
// breakdown screen's fuller model is SafeToSpendResponse; neither converts into the other.)
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct SafeToSpend
{
    // The figure and its parts. Amounts are decimal text kept as it came: a reader parses them
    // with WireMoney, so a malformed amount never passes for a figure.
    struct Figures
    {
        // The balance the figure starts from.
        QString availableBalance;
        // What is safe to spend in the window, after the service floors it.
        QString safeToSpend;
        QString safeToSpendBeforeFloor;
        QString perDay;
        int daysUntilIncome = 0;
        int daysInWindow = 0;
        // "yyyy-MM-dd".
        QString nextIncomeDate;
        // The service's label for the window, shown as it stands.
        QString windowLabel;
        QString billsTotal;
        QString savingsAndInvestmentsTotal;
        QString repaymentsTotal;
        // Budget amounts still to spend that are set aside.
        QString budgetCommitment;
        QString buffer;
        // A currency code.
        QString bufferCurrency;
        // Whether the buffer was converted into the figure's currency.
        bool bufferConverted = false;
        // Whether budgets still to spend count in the figure.
        bool includeBudgets = false;

        // Every member is required, read from the object that holds "available".
        static Figures decode(const Decoder &decoder);
    };

    bool available = false;
    // Present exactly when `available` is true.
    std::optional<Figures> figures;

    // "available" is a required Bool. The figures' keys stand beside it in the same object, not
    // in a nested one, and are read only when it is true: then every one is required; when it is
    // false they may be missing, null or of any type.
    static SafeToSpend decode(const Decoder &decoder);
};
