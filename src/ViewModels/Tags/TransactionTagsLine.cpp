#include "ViewModels/Tags/TransactionTagsLine.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <QFontMetricsF>

#include <cmath>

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

TransactionTagsLineTexts TransactionTagsLineTexts::showingFirst(qsizetype shown) const
{
    TransactionTagsLineTexts line = *this;
    const qsizetype hidden = std::max<qsizetype>(0, names.size() - shown);
    if (hidden == 0)
        return line;
    line.names = names.first(names.size() - hidden);
    line.moreCount = moreCount + hidden;
    line.moreText = AppLanguage::localizedPlural("+%n", int(line.moreCount));
    return line;
}

qsizetype TransactionTagsLineMetrics::chipsThatFit(const TransactionTagsLineTexts &line,
                                                   double room) const
{
    const QFontMetricsF metrics(font);
    for (qsizetype shown = line.names.size(); shown > 1; --shown) {
        const TransactionTagsLineTexts fitted = line.showingFirst(shown);
        double width = 0;
        for (const QString &name : fitted.names)
            width += std::ceil(metrics.horizontalAdvance(name) + chipPadding) + spacing;
        width += fitted.moreText.isEmpty() ? -spacing : metrics.horizontalAdvance(fitted.moreText);
        if (width <= room)
            return shown;
    }
    return std::min<qsizetype>(1, line.names.size());
}

TransactionTagsLineModel::TransactionTagsLineModel(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TransactionTagsLineModel::rebuild);
}

void TransactionTagsLineModel::setTransaction(const QVariant &transaction)
{
    m_transaction = transaction;
    rebuild();
}

void TransactionTagsLineModel::setRoom(double room)
{
    if (m_room == room)
        return;
    m_room = room;
    fit();
}

void TransactionTagsLineModel::setFont(const QFont &font)
{
    if (m_metrics.font == font)
        return;
    m_metrics.font = font;
    fit();
}

void TransactionTagsLineModel::setChipPadding(double padding)
{
    if (m_metrics.chipPadding == padding)
        return;
    m_metrics.chipPadding = padding;
    fit();
}

void TransactionTagsLineModel::setSpacing(double spacing)
{
    if (m_metrics.spacing == spacing)
        return;
    m_metrics.spacing = spacing;
    fit();
}

void TransactionTagsLineModel::rebuild()
{
    m_texts = TransactionTagsLineTexts::from(m_transaction.metaType()
                                                             == QMetaType::fromType<Transaction>()
                                                     ? m_transaction.value<Transaction>().tags
                                                     : std::nullopt);
    fit();
}

void TransactionTagsLineModel::fit()
{
    m_shown = m_texts.showingFirst(m_metrics.chipsThatFit(m_texts, m_room));
    Q_EMIT changed();
}
