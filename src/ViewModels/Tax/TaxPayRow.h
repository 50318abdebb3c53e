// What one pay card of the pays screen shows: its title and day, the amounts that read, the
// deposit it was matched to, and the question or reasons block with its chips.
#pragma once

#include "Models/TaxPayLedger.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct TaxPayRow
{
    enum class Block { none, question, reasons };

    QString id;
    // The employer, or "Pay" when there is none.
    QString title;
    // "Options for <pay>", the row menu's accessible name.
    QString menuName;
    QString dateLabel;
    // Each empty when the amount is absent or does not read.
    QString earned;
    QString reachedYourBank;
    QString leftToExplain;
    // "Matched to <deposit> on <day>"; empty without a deposit.
    QString matchedText;
    // "question", "reasons" or empty.
    QString block;
    QString questionText;
    // The chips in order: the choices of the question, or the ledger's reasons then "unknown".
    QStringList chipKeys;
    QStringList chipLabels;
    // The keys of the chips drawn selected.
    QStringList selectedKeys;

    static TaxPayRow from(const TaxPay &pay, const TaxPayLedger &ledger, const QLocale &locale);
    static std::array<ListRole<TaxPayRow>, 13> roles();
};

// The pay in messages and accessible names: its employer, else "This pay".
QString payTitle(const TaxPay &pay);
// The day, abbreviated month and year of a "yyyy-MM-dd" day; any other text as it is.
QString payDateLabel(const QString &day, const QLocale &locale);
// The amount in the currency, read with "." as the decimal separator; none when it does not read.
std::optional<QString> formattedPayAmount(const QString &decimalText, const QString &currency);
// The explanation under the total: the longer one once some pay has bank data.
QString payLedgerIntro(bool someBankData);
// Which block a pay card ends with: the question when there is one, else the reasons when some
// amount is left to explain (not zero, negative included) and the ledger offers reasons.
TaxPayRow::Block payBlock(const TaxPay &pay, const TaxPayLedger &ledger);
// The reasons after pressing the chip of `key` ("unknown" for "I don't know").
QStringList toggledPayReasons(const QString &key, const QStringList &reasons);
