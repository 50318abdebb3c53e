// The plot of a month's daily spending: a bar for each day's expenses and income (see
// DailySpendBars), grid lines at the named days and at the money ticks the plot chooses from 0
// up to the highest bar. The labels are the view's: it places them at the tick positions given
// here. Geometry is rebuilt only when the series, the month or the size changes.
#pragma once

#include "Views/Components/ChartScale.h"
#include "Views/Components/ChosenFormatter.h"
#include "Views/Components/DailySpendBars.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class DailySpendPlot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A list of DailySpend, or null for none; anything else is refused with a QML warning.
    Q_PROPERTY(QVariant dailySpends READ dailySpends WRITE setDailySpends NOTIFY seriesChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth WRITE setDaysInMonth NOTIFY seriesChanged)
    Q_PROPERTY(QColor expenseColor MEMBER m_expenseColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor incomeColor MEMBER m_incomeColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY coloursChanged)
    // Whether the series has no days at all: the view then shows no plot.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY seriesChanged)
    // Whether some day has income, for the legend.
    Q_PROPERTY(bool hasIncome READ hasIncome NOTIFY seriesChanged)
    // The named days and the money ticks, and where each stands in the plot (x from the left,
    // y from the top).
    Q_PROPERTY(QList<qreal> dayTicks READ dayTicks NOTIFY seriesChanged)
    Q_PROPERTY(QList<qreal> dayTickPositions READ dayTickPositions NOTIFY geometryRebuilt)
    Q_PROPERTY(QList<qreal> amountTicks READ amountTicks NOTIFY seriesChanged)
    Q_PROPERTY(QList<qreal> amountTickPositions READ amountTickPositions NOTIFY geometryRebuilt)
    // The formats the spoken summary is written in; none leaves it empty.
    Q_PROPERTY(ChosenFormatter *formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    // What a screen reader says for the chart: the day with the most spent, "Most spent on day
    // 12: $84.20"; empty without expenses or formats.
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)

public:
    explicit DailySpendPlot(QQuickItem *parent = nullptr);

    QVariant dailySpends() const;
    void setDailySpends(const QVariant &dailySpends);
    int daysInMonth() const { return m_daysInMonth; }
    void setDaysInMonth(int days);

    bool isEmpty() const { return m_dailySpends.isEmpty(); }
    bool hasIncome() const;
    ChosenFormatter *formatter() const { return m_formatter; }
    void setFormatter(ChosenFormatter *formatter);
    QString summary() const;
    const QList<qreal> &dayTicks() const { return m_dayTicks; }
    const QList<qreal> &dayTickPositions() const { return m_dayTickPositions; }
    const QList<qreal> &amountTicks() const { return m_amountAxis.ticks; }
    const QList<qreal> &amountTickPositions() const { return m_amountTickPositions; }

    // The domains the bars are drawn in.
    ChartScale dayScale() const;
    ChartScale amountScale() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void seriesChanged();
    void coloursChanged();
    void geometryRebuilt();
    void formatterChanged();
    void summaryChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // The series or the month changed: new bars and ticks, then new pixels.
    void rebuild();
    // The bars and ticks in pixels, for the size of the moment.
    void place();

    QList<DailySpend> m_dailySpends;
    int m_daysInMonth = 0;
    QList<DailyBar> m_bars;
    QList<qreal> m_dayTicks;
    NiceAxis m_amountAxis = NiceAxis::covering(0, 0);
    QList<QRectF> m_barRects;
    QList<qreal> m_dayTickPositions;
    QList<qreal> m_amountTickPositions;
    QColor m_expenseColor;
    QColor m_incomeColor;
    QColor m_gridColor;
    QPointer<ChosenFormatter> m_formatter;
};
