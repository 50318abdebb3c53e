/*
 * Turns a pay of the ledger into ready-worded text for its list row, and holds the rule for which
 * reason chips stay selected together. Building a row draws on the title, date and amount helpers,
 * then shows the pay's question, the ledger's reasons or neither. The chips travel as two parallel
 * lists, keys and labels, whose positions must match. Texts are fixed when the row is built, so a
 * change of language or display currency needs a new row.
 */
#include "ViewModels/Tax/TaxPayRow.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Tax/TaxPayEntry.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the chip that from() adds and by toggledPayReasons(), which must recognise it.
const QString unknownReason = u"unknown"_s;

} // namespace

QString payTitle(const TaxPay &pay)
{
    return pay.employer.isEmpty() ? AppLanguage::localized("This pay") : pay.employer;
}

QString payDateLabel(const QString &day, const QLocale &locale)
{
    const auto moment = parsePayDay(day);
    // A day that does not read is shown as it came rather than left out.
    return moment ? DateLabels::mediumDateLabel(moment->date(), locale) : day;
}

std::optional<QString> formattedPayAmount(const QString &decimalText, const QString &currency)
{
    const std::optional<Decimal> amount = WireMoney::read(decimalText);
    // Unlike taxAmountText(), which shows unreadable text as zero, this gives none, so a row
    // leaves the amount empty instead of claiming 0.
    if (!amount)
        return std::nullopt;
    return CurrencyFormatting::formatCurrency(*amount, CurrencyStore::shared()->displayCurrency(),
                                              currency);
}

QString payLedgerIntro(bool someBankData)
{
    if (someBankData) {
        return AppLanguage::localized("Enter what you earned in each pay, before anything came "
                                      "out. We show it beside what reached your bank.");
    }
    return AppLanguage::localized("Enter what you earned in each pay, before anything came out.");
}

TaxPayRow::Block payBlock(const TaxPay &pay, const TaxPayLedger &ledger)
{
    // A question comes first, even when the pay also has an amount left to explain.
    if (pay.question)
        return TaxPayRow::Block::question;
    if (!pay.leftToExplain || ledger.reasons.isEmpty())
        return TaxPayRow::Block::none;
    const std::optional<Decimal> left = WireMoney::read(pay.leftToExplain);
    // "0.00" and unreadable text ask for no reasons; a negative amount does, since only zero is
    // ruled out.
    return left && !left->isZero() ? TaxPayRow::Block::reasons : TaxPayRow::Block::none;
}

QStringList toggledPayReasons(const QString &key, const QStringList &reasons)
{
    // The unknown reason excludes the others: from [a, b] it gives [unknown], and chosen again it
    // gives an empty list.
    if (key == unknownReason) {
        if (reasons == QStringList {unknownReason})
            return {};
        return {unknownReason};
    }
    QStringList toggled = reasons;
    // Choosing a real reason drops the unknown one: [unknown] with a gives [a]. Then a key already
    // held is taken off, so [a, b] with a gives [b], and a new one goes to the end.
    toggled.removeAll(unknownReason);
    const auto at = toggled.indexOf(key);
    if (at >= 0)
        toggled.removeAt(at);
    else
        toggled.append(key);
    return toggled;
}

TaxPayRow TaxPayRow::from(const TaxPay &pay, const TaxPayLedger &ledger, const QLocale &locale)
{
    TaxPayRow row;
    row.id = pay.id;
    row.title = pay.employer.isEmpty() ? AppLanguage::localized("Pay") : pay.employer;
    // Without an employer the menu name uses "This pay", while the title above is the bare "Pay".
    row.menuName = AppLanguage::localized("Options for %1").arg(payTitle(pay));
    row.dateLabel = payDateLabel(pay.payDate, locale);
    row.earned = formattedPayAmount(pay.earned, pay.currency).value_or(QString());
    if (pay.reachedYourBank)
        row.reachedYourBank
                = formattedPayAmount(*pay.reachedYourBank, pay.currency).value_or(QString());
    if (pay.leftToExplain)
        row.leftToExplain
                = formattedPayAmount(*pay.leftToExplain, pay.currency).value_or(QString());
    if (pay.deposit) {
        // Both values go into one arg() call, which fills the places in a single pass; in chained
        // calls a deposit name containing "%2" would be taken for a place.
        row.matchedText = AppLanguage::localized("Matched to %1 on %2")
                                  .arg(pay.deposit->name, payDateLabel(pay.deposit->date, locale));
    }
    // payBlock() answers question only when pay.question is set, which is what lets the first case
    // read it unchecked.
    switch (payBlock(pay, ledger)) {
    case Block::question:
        row.block = u"question"_s;
        row.questionText = pay.question->text;
        for (const TaxPayChoice &choice : pay.question->choices) {
            row.chipKeys.append(choice.key);
            row.chipLabels.append(choice.label);
        }
        break;
    case Block::reasons:
        row.block = u"reasons"_s;
        for (const TaxPayReason &reason : ledger.reasons) {
            row.chipKeys.append(reason.key);
            row.chipLabels.append(reason.label);
        }
        // Added after the ledger's own reasons, so it is the last chip. Key and label are appended
        // together to keep the two lists in step.
        row.chipKeys.append(unknownReason);
        row.chipLabels.append(AppLanguage::localized("I don't know"));
        row.selectedKeys = pay.reasons;
        break;
    case Block::none:
        break;
    }
    return row;
}

std::array<ListRole<TaxPayRow>, 13> TaxPayRow::roles()
{
    // These names are what the view's delegates read. The id goes out as "payId" because id has a
    // meaning of its own in QML. A new field needs an entry here and a larger array size in the
    // declaration too.
    return {listRole<&TaxPayRow::id>("payId"),
            listRole<&TaxPayRow::title>("title"),
            listRole<&TaxPayRow::menuName>("menuName"),
            listRole<&TaxPayRow::dateLabel>("dateLabel"),
            listRole<&TaxPayRow::earned>("earned"),
            listRole<&TaxPayRow::reachedYourBank>("reachedYourBank"),
            listRole<&TaxPayRow::leftToExplain>("leftToExplain"),
            listRole<&TaxPayRow::matchedText>("matchedText"),
            listRole<&TaxPayRow::block>("block"),
            listRole<&TaxPayRow::questionText>("questionText"),
            listRole<&TaxPayRow::chipKeys>("chipKeys"),
            listRole<&TaxPayRow::chipLabels>("chipLabels"),
            listRole<&TaxPayRow::selectedKeys>("selectedKeys")};
}
