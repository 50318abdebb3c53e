/*
 * Reduces a transaction's tags to the names that fit on one line, in two stages. rebuild() makes
 * the texts under the fixed cap of names and keeps them in m_texts; fit() measures those against
 * the room and stores the result in m_shown, which the properties read. A new width, font or
 * spacing needs the second stage alone. It starts from m_texts each time, so names dropped from a
 * narrow line return when the line widens.
 */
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
    // Five named tags give two names and 5 - 2 = 3 left out, so the line ends in "+3".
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
    // Two names with "+3", cut to one, hide 1 and read "+4". Asking for more names than there are
    // hides 0 and returns the line unchanged.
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
    // Tries the most chips first. The count's text is made again for each try, because its width
    // grows as more names move into it. One chip is not measured, as it shows whether it fits or
    // not.
    for (qsizetype shown = line.names.size(); shown > 1; --shown) {
        const TransactionTagsLineTexts fitted = line.showingFirst(shown);
        double width = 0;
        for (const QString &name : fitted.names)
            width += std::ceil(metrics.horizontalAdvance(name) + chipPadding) + spacing;
        // Each chip has added a spacing after it. Before a count that gap is real; without one the
        // last gap is taken off. Chips of 40 and 30 with spacing 4 sum to 78: 74 alone, or 90 with
        // a count 12 wide.
        width += fitted.moreText.isEmpty() ? -spacing : metrics.horizontalAdvance(fitted.moreText);
        if (width <= room)
            return shown;
    }
    // Gives 0 for a line without names, so the result never exceeds the names there are.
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
    // Not compared with the old value: changed() goes out for each write, and fit() holds
    // textsChanged() back when the texts come out the same.
    m_transaction = transaction;
    Q_EMIT changed();
    rebuild();
}

void TransactionTagsLineModel::setRoom(double room)
{
    if (m_room == room)
        return;
    m_room = room;
    Q_EMIT changed();
    fit();
}

void TransactionTagsLineModel::setFont(const QFont &font)
{
    if (m_metrics.font == font)
        return;
    m_metrics.font = font;
    Q_EMIT changed();
    fit();
}

void TransactionTagsLineModel::setChipPadding(double padding)
{
    if (m_metrics.chipPadding == padding)
        return;
    m_metrics.chipPadding = padding;
    Q_EMIT changed();
    fit();
}

void TransactionTagsLineModel::setSpacing(double spacing)
{
    if (m_metrics.spacing == spacing)
        return;
    m_metrics.spacing = spacing;
    Q_EMIT changed();
    fit();
}

// The type check must come before the cast: constData() is an untyped pointer, and reading another
// type through it would be undefined.
void TransactionTagsLineModel::rebuild()
{
    // Read in place: the transaction is not copied for its tags.
    m_texts = m_transaction.metaType() == QMetaType::fromType<Transaction>()
            ? TransactionTagsLineTexts::from(
                    static_cast<const Transaction *>(m_transaction.constData())->tags)
            : TransactionTagsLineTexts::from(std::nullopt);
    fit();
}

void TransactionTagsLineModel::fit()
{
    // While the room is infinite, the first width measured fits and no name is dropped.
    TransactionTagsLineTexts shown = m_texts.showingFirst(m_metrics.chipsThatFit(m_texts, m_room));
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    Q_EMIT textsChanged();
}
