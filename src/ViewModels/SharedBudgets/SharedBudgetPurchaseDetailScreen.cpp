/*
 * Unpacks a purchase held in a QVariant and turns it into the texts of its detail. setPurchase()
 * keeps both the value as given and the unpacked copy, and refreshTexts() rebuilds all the texts
 * from that copy, so a language change needs no new purchase. The id, the refund flag and the name
 * of who added it are read straight from the copy and therefore notify with purchaseChanged, the
 * texts with textsChanged.
 */
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseDetailScreen.h"

#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/DateLabels.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"

#include <QDate>

#include <optional>

using namespace Qt::StringLiterals;

SharedBudgetPurchaseTexts
SharedBudgetPurchaseTexts::from(const SharedBudgetPurchaseDetail &purchase)
{
    SharedBudgetPurchaseTexts texts;
    texts.title = SharedBudgetTransactionsViewModel::transactionTitle(purchase.merchant,
                                                                      purchase.isRefund);
    // The sign comes from isRefund alone: a purchase stored as -20 and one stored as 20 both show
    // "-" before 20.
    texts.amountText = purchase.amount ? (purchase.isRefund ? u"+"_s : u"-"_s)
                    + sharedBudgetMoneyText(purchase.amount->abs(), purchase.currency)
                                       : SharedBudgetTransactionsViewModel::noExchangeRateText();
    if (purchase.originalAmount && purchase.originalCurrency) {
        texts.originalText = AppLanguage::localized("%1 at the time of purchase")
                                     .arg(sharedBudgetMoneyText(purchase.originalAmount->abs(),
                                                                *purchase.originalCurrency));
    }
    const std::optional<QDate> day = WireDate::parseDate(purchase.date);
    texts.dayText
            = day ? DateLabels::fullDateLabel(*day, AppLanguage::currentLocale()) : purchase.date;
    // A category without a listed name keeps its own text; the empty check below covers both an
    // absent category and an empty one.
    const QString category = purchase.category ? CategoryName::ListedNames::shared()
                                                         ->name(*purchase.category)
                                                         .value_or(*purchase.category)
                                               : QString();
    texts.categoryText = category.isEmpty() ? AppLanguage::localized("Uncategorised") : category;
    return texts;
}

SharedBudgetPurchaseDetailScreen::SharedBudgetPurchaseDetailScreen(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SharedBudgetPurchaseDetailScreen::refreshTexts);
    refreshTexts();
}

void SharedBudgetPurchaseDetailScreen::setPurchase(const QVariant &purchase)
{
    m_purchase = purchase;
    // An empty optional or a value of another type ends as a default-constructed detail, so
    // nothing of the previous purchase stays behind.
    if (purchase.canConvert<SharedBudgetPurchaseDetail>())
        m_detail = purchase.value<SharedBudgetPurchaseDetail>();
    else
        m_detail = purchase.value<std::optional<SharedBudgetPurchaseDetail>>().value_or(
                SharedBudgetPurchaseDetail {});
    Q_EMIT purchaseChanged();
    refreshTexts();
}

void SharedBudgetPurchaseDetailScreen::refreshTexts()
{
    m_texts = SharedBudgetPurchaseTexts::from(m_detail);
    Q_EMIT textsChanged();
}
