/*
 * Paints a month's bars and grid lines from geometry kept ready between paints. A new series or
 * month goes through rebuild(), which makes the bars, ticks and money axis and ends in place(),
 * which turns them into pixels. A resize enters at place() alone, and a colour change just asks
 * for a repaint.
 */
#include "Views/Components/DailySpendPlot.h"

#include "Shared/AppLanguage.h"
#include "ViewModels/QmlRecord.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

constexpr qreal gridWidth = 0.5;
constexpr qreal barCornerRadius = 2;
constexpr qreal expenseOpacity = 0.85;

} // namespace

DailySpendPlot::DailySpendPlot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DailySpendPlot::coloursChanged, this, [this] { update(); });
    // The summary is worked out on each read from the series and the formatter, so a change of
    // either has to announce it too.
    connect(this, &DailySpendPlot::seriesChanged, this, &DailySpendPlot::summaryChanged);
    connect(this, &DailySpendPlot::formatterChanged, this, &DailySpendPlot::summaryChanged);
    rebuild();
}

QVariant DailySpendPlot::dailySpends() const
{
    return QVariant::fromValue(m_dailySpends);
}

void DailySpendPlot::setDailySpends(const QVariant &dailySpends)
{
    const auto given = recordFromQml<QList<DailySpend>>(this, "dailySpends", dailySpends);
    // An empty outer optional is a refused value and leaves the current series as it was; an empty
    // inner one stands for null and clears it.
    if (!given)
        return;
    m_dailySpends = given->value_or(QList<DailySpend>());
    rebuild();
}

void DailySpendPlot::setDaysInMonth(int days)
{
    if (days == m_daysInMonth)
        return;
    m_daysInMonth = days;
    rebuild();
}

bool DailySpendPlot::hasIncome() const
{
    return std::any_of(m_bars.cbegin(), m_bars.cend(),
                       [](const DailyBar &bar) { return bar.isIncome; });
}

void DailySpendPlot::setFormatter(ChosenFormatter *formatter)
{
    if (formatter == m_formatter)
        return;
    m_formatter = formatter;
    Q_EMIT formatterChanged();
}

QString DailySpendPlot::summary() const
{
    // The earliest of equal days, as the eye finds the first of two equal bars.
    const auto most = std::max_element(
            m_dailySpends.cbegin(), m_dailySpends.cend(),
            [](const DailySpend &a, const DailySpend &b) { return a.expenses < b.expenses; });
    // The end check comes first: an empty series gives an iterator that must not be dereferenced.
    if (most == m_dailySpends.cend() || most->expenses <= 0 || !m_formatter)
        return {};
    // Both values go in with one arg() call, so a percent sign and digit within the currency text
    // cannot be taken for a placeholder.
    return AppLanguage::localized("Most spent on day %1: %2")
            .arg(QString::number(most->day), m_formatter->currency(most->expenses));
}

ChartScale DailySpendPlot::dayScale() const
{
    return ChartScale(DailySpendBars::firstDay(), DailySpendBars::lastDay(m_daysInMonth), 0,
                      width());
}

ChartScale DailySpendPlot::amountScale() const
{
    // Runs from height() to 0 because y grows downwards: the low end of the axis stands at the
    // bottom edge.
    return ChartScale(m_amountAxis.low, m_amountAxis.high, height(), 0);
}

void DailySpendPlot::rebuild()
{
    m_bars = DailySpendBars::bars(m_dailySpends);
    m_dayTicks = DailySpendBars::dayTicks(m_daysInMonth);
    double highest = 0;
    for (const DailyBar &bar : std::as_const(m_bars))
        highest = std::max(highest, bar.amount);
    m_amountAxis = NiceAxis::covering(0, highest);
    // Handlers find the new bars and ticks here; the matching tick positions follow with
    // geometryRebuilt.
    Q_EMIT seriesChanged();
    place();
}

void DailySpendPlot::place()
{
    const ChartScale days = dayScale();
    const ChartScale amounts = amountScale();
    m_dayTickPositions.clear();
    for (const qreal day : std::as_const(m_dayTicks))
        m_dayTickPositions.append(days.position(day));
    m_amountTickPositions.clear();
    for (const qreal amount : std::as_const(m_amountAxis.ticks))
        m_amountTickPositions.append(amounts.position(amount));
    m_barRects.clear();
    // Expenses of day 12 span 11.6 to 12 on the day scale, from the y of their amount down to the
    // y of 0. One rectangle per bar, in the order of m_bars, as paint() looks up both with the
    // same index.
    for (const DailyBar &bar : std::as_const(m_bars))
        m_barRects.append(QRectF(QPointF(days.position(bar.from), amounts.position(bar.amount)),
                                 QPointF(days.position(bar.to), amounts.position(0))));
    update();
    Q_EMIT geometryRebuilt();
}

void DailySpendPlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The pixels are relative to the item, so a mere move keeps them.
    if (newGeometry.size() != oldGeometry.size())
        place();
}

void DailySpendPlot::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_gridColor, gridWidth));
    for (const qreal x : std::as_const(m_dayTickPositions))
        painter->drawLine(QPointF(x, 0), QPointF(x, height()));
    for (const qreal y : std::as_const(m_amountTickPositions))
        painter->drawLine(QPointF(0, y), QPointF(width(), y));

    // Scales the colour's own alpha instead of replacing it, so a translucent colour stays
    // translucent: 0.5 becomes 0.425.
    QColor expense = m_expenseColor;
    expense.setAlphaF(expense.alphaF() * expenseOpacity);
    // Without this the grid's pen would outline the bars.
    painter->setPen(Qt::NoPen);
    for (qsizetype index = 0; index < m_bars.size(); ++index) {
        painter->setBrush(m_bars[index].isIncome ? m_incomeColor : expense);
        painter->drawRoundedRect(m_barRects[index], barCornerRadius, barCornerRadius);
    }
}
