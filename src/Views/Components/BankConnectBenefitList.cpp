/*
 * Builds the benefit rows afresh on each read, so the compact flag is the only state kept. A
 * language change and a change of form both reach QML as rowsChanged, upon which bindings read
 * rows() again.
 */
#include "Views/Components/BankConnectBenefitList.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QVariantMap row(const QString &icon, const QString &title, const QString &description)
{
    return {{u"icon"_s, icon}, {u"title"_s, title}, {u"description"_s, description}};
}

} // namespace

BankConnectBenefitList::BankConnectBenefitList(QObject *parent)
    : QObject(parent)
{
    // Nothing is cached, so passing the signal on is enough to refresh the texts.
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &BankConnectBenefitList::rowsChanged);
}

void BankConnectBenefitList::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    // The spacing has no signal of its own and relies on this one: it goes from 16 to 18 as
    // compact turns on.
    Q_EMIT compactChanged();
    Q_EMIT rowsChanged();
}

QVariantList BankConnectBenefitList::rows() const
{
    QVariantList rows {
            row(u"lock.shield.fill"_s, AppLanguage::localized("Read-only access"),
                AppLanguage::localized(
                        "We can never move money or make changes to your accounts.")),
            row(u"checkmark.seal.fill"_s, AppLanguage::localized("Your bank's own sign-in"),
                AppLanguage::localized("You connect through your bank's secure login. Your "
                                       "details stay between you and your bank.")),
    };
    // The compact form ends with these two rows; the full one goes on to four.
    if (m_compact)
        return rows;
    rows.append(row(u"bolt.fill"_s, AppLanguage::localized("Instant sync"),
                    AppLanguage::localized("Transactions and balances update automatically.")));
    rows.append(row(u"building.2.fill"_s, AppLanguage::localized("Major banks supported"),
                    AppLanguage::localized("Pick your bank from the list when you connect.")));
    return rows;
}
