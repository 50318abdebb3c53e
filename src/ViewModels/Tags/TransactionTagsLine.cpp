#include "ViewModels/Tags/TransactionTagsLine.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

TransactionTagsLineTexts
TransactionTagsLineTexts::from(const std::optional<QList<TransactionTagRef>> &tags)
{
    QStringList named;
    for (const auto &tag : tags.value_or(QList<TransactionTagRef>()))
        if (!tag.name.isEmpty())
            named.append(tag.name);

    TransactionTagsLineTexts texts;
    if (named.isEmpty())
        return texts;
    texts.names = named.first(std::min(shownNames, named.size()));
    texts.moreCount = named.size() - texts.names.size();
    const QString joined = texts.names.join(u", ");
    if (texts.moreCount == 0) {
        texts.accessibleText = AppLanguage::localized("Tags: %1").arg(joined);
        return texts;
    }
    const int more = int(texts.moreCount);
    texts.moreText = AppLanguage::localizedPlural("+%n", more);
    texts.accessibleText = AppLanguage::localizedPlural("Tags: %1, and %n more", more).arg(joined);
    return texts;
}

TransactionTagsLineModel::TransactionTagsLineModel(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &TransactionTagsLineModel::rebuild);
}

void TransactionTagsLineModel::setTransaction(const QVariant &transaction)
{
    m_transaction = transaction;
    rebuild();
}

void TransactionTagsLineModel::rebuild()
{
    m_texts = TransactionTagsLineTexts::from(m_transaction.metaType()
                                                             == QMetaType::fromType<Transaction>()
                                                     ? m_transaction.value<Transaction>().tags
                                                     : std::nullopt);
    Q_EMIT changed();
}
