/*
 * Fills one list model with the rows for the current form and language. The rows are rebuilt in
 * full at construction, on a change of the compact flag and on each language revision, while the
 * model object handed to views stays the same.
 */
#include "ViewModels/BankConnect/BankConnectBenefitList.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

using namespace Qt::StringLiterals;

std::array<ListRole<BankConnectBenefit>, 3> BankConnectBenefit::roles()
{
    return {listRole<&BankConnectBenefit::id>("icon"),
            listRole<&BankConnectBenefit::title>("title"),
            listRole<&BankConnectBenefit::description>("description")};
}

BankConnectBenefitList::BankConnectBenefitList(QObject *parent)
    : QObject(parent)
{
    updateRows();
    // The texts are looked up when the rows are built, so only a rebuild brings them into a newly
    // chosen language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BankConnectBenefitList::updateRows);
}

void BankConnectBenefitList::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    // Set before the rebuild, which reads it; the signal comes last, so its listeners find rows
    // and spacing already in step.
    m_compact = compact;
    updateRows();
    Q_EMIT compactChanged();
}

void BankConnectBenefitList::updateRows()
{
    QList<BankConnectBenefit> rows {
            {u"lock.shield.fill"_s, AppLanguage::localized("Read-only access"),
             AppLanguage::localized("We can never move money or make changes to your accounts.")},
            {u"checkmark.seal.fill"_s, AppLanguage::localized("Your bank's own sign-in"),
             AppLanguage::localized("You connect through your bank's secure login. Your "
                                    "details stay between you and your bank.")},
    };
    // Four rows in the full form, the first two alone when compact.
    if (!m_compact) {
        rows.append({u"bolt.fill"_s, AppLanguage::localized("Instant sync"),
                     AppLanguage::localized("Transactions and balances update automatically.")});
        rows.append({u"building.2.fill"_s, AppLanguage::localized("Major banks supported"),
                     AppLanguage::localized("Pick your bank from the list when you connect.")});
    }
    m_rows.replace(std::move(rows));
}
