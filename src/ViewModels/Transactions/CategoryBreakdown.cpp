/*
 * Splits a month's category groups into the figures of a donut chart, its centre total and a short
 * legend. setSummary() keeps the expense groups, in the order given, in m_expenseGroups, and the
 * chart values, total and remainder line are worked out from that list at each read. The legend is
 * stored as finished text instead, so updateLegend() has to run again whenever the summary,
 * language or display currency changes. With 10 expense groups, the donut takes 8, the legend 6,
 * the line says "+ 4 more" and the total covers all 10.
 */
#include "ViewModels/Transactions/CategoryBreakdown.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/Palette.h"
#include "ViewModels/QmlRecord.h"

#include <algorithm>

namespace {

// A sum past any real figure comes only from a malformed answer: it shows as unreadable.
QString compactTotal(const MoneyTotal &total, const QString &displayCurrency)
{
    if (const std::optional<Decimal> &sum = total.value())
        return CurrencyFormatting::formatCompactCurrency(*sum, displayCurrency);
    return CurrencyFormatting::unreadableAmountText();
}

} // namespace

std::array<ListRole<BreakdownLegendRow>, 4> BreakdownLegendRow::roles()
{
    return {listRole<&BreakdownLegendRow::id>("id"), listRole<&BreakdownLegendRow::name>("name"),
            listRole<&BreakdownLegendRow::total>("total"),
            listRole<&BreakdownLegendRow::color>("color")};
}

CategoryBreakdown::CategoryBreakdown(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    // Serves both signals: amounts and names are text, so either change outdates the legend,
    // totalSpent and moreLine. The sector values are plain numbers and need no signal here.
    const auto retranslate = [this] {
        updateLegend();
        Q_EMIT textsChanged();
    };
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            retranslate);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this, retranslate);
}

CategoryBreakdown::~CategoryBreakdown() = default;

const std::array<QColor, 10> &CategoryBreakdown::palette()
{
    static const std::array<QColor, 10> colours {
            Palette::colorFromHex(u"#FF4D4F"), Palette::colorFromHex(u"#FFA500"),
            Palette::colorFromHex(u"#3B82F6"), Palette::colorFromHex(u"#A855F7"),
            Palette::colorFromHex(u"#EC4899"), Palette::colorFromHex(u"#14B8A6"),
            Palette::colorFromHex(u"#F59E0B"), Palette::colorFromHex(u"#6366F1"),
            Palette::colorFromHex(u"#10B981"), Palette::colorFromHex(u"#00C96F")};
    return colours;
}

QVariant CategoryBreakdown::summary() const
{
    return QVariant::fromValue(m_summary);
}

void CategoryBreakdown::setSummary(const QVariant &summary)
{
    // Two layers of optional: the outer one is empty for a refused value, which leaves the current
    // month as it is; the inner one is empty for null, which becomes an empty MonthSummary.
    const auto given = recordFromQml<MonthSummary>(this, "summary", summary);
    if (!given)
        return;
    m_summary = given->value_or(MonthSummary());
    m_expenseGroups.clear();
    std::copy_if(m_summary.categoryGroups.cbegin(), m_summary.categoryGroups.cend(),
                 std::back_inserter(m_expenseGroups),
                 [](const CategoryGroup &group) { return !group.isIncome; });
    // The groups and legend are ready before either signal, so handlers never read the former
    // month's.
    updateLegend();
    Q_EMIT summaryChanged();
    Q_EMIT textsChanged();
}

QList<qreal> CategoryBreakdown::sectorValues() const
{
    QList<qreal> values;
    // first() must not be asked for more than the list holds, hence the smaller of the limit and
    // the size: 3 groups give 3 values.
    for (const CategoryGroup &group :
         m_expenseGroups.first(std::min(sectorLimit, m_expenseGroups.size())))
        values.append(group.total.toDouble());
    return values;
}

// Returns the whole palette however few sectors there are; the colours past the last sector go
// unused.
QList<QColor> CategoryBreakdown::sectorColors() const
{
    return QList<QColor>(palette().cbegin(), palette().cend());
}

QString CategoryBreakdown::totalSpent() const
{
    MoneyTotal total;
    for (const CategoryGroup &group : m_expenseGroups)
        total += group.total;
    return compactTotal(total, m_currencyStore->displayCurrency());
}

QString CategoryBreakdown::moreLine() const
{
    // Exactly 6 groups fit the legend and give no line; 7 give "+ 1 more".
    if (m_expenseGroups.size() <= legendLimit)
        return {};
    return AppLanguage::localized("+ %1 more").arg(m_expenseGroups.size() - legendLimit);
}

void CategoryBreakdown::updateLegend()
{
    QList<BreakdownLegendRow> rows;
    const qsizetype shown = std::min(legendLimit, m_expenseGroups.size());
    for (qsizetype index = 0; index < shown; ++index) {
        const CategoryGroup &group = m_expenseGroups[index];
        // Taking the colour by index matches each row to the sector at the same position. The
        // remainder keeps the index in range if legendLimit ever outgrows the palette; with 6 rows
        // and 10 colours it changes nothing.
        rows.append({group.id, group.displayName(),
                     compactTotal(group.total, m_currencyStore->displayCurrency()),
                     palette()[size_t(index) % palette().size()]});
    }
    m_legend.replace(rows);
}
