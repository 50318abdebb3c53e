// The spending-by-category chart of one month: a donut of the first eight expense groups coloured
// by position, the total of every expense group in its centre, a legend of the first six groups
// and a line counting the rest. Income groups play no part. Texts follow the language and the
// display currency.
#pragma once

#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

class CurrencyStore;

// One row of the legend.
struct BreakdownLegendRow
{
    // The group's id.
    QString id;
    QString name;
    // The group's total in compact currency; "Unreadable amount" for a sum past any real figure.
    QString total;
    QColor color;

    static std::array<ListRole<BreakdownLegendRow>, 4> roles();
};

class CategoryBreakdown : public QObject
{
    Q_OBJECT
    // A MonthSummary, or null for an empty month; anything else is refused with a QML warning.
    Q_PROPERTY(QVariant summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(bool hasExpenses READ hasExpenses NOTIFY summaryChanged)
    // The totals of the donut's groups as they are, and their colours: a total of 0 or below
    // draws no sector, but still counts in the centre and the legend.
    Q_PROPERTY(QList<qreal> sectorValues READ sectorValues NOTIFY summaryChanged)
    Q_PROPERTY(QList<QColor> sectorColors READ sectorColors NOTIFY summaryChanged)
    Q_PROPERTY(QString totalSpent READ totalSpent NOTIFY textsChanged)
    Q_PROPERTY(KeyedListModelBase *legend READ legend CONSTANT)
    // "+ 4 more" when more groups than the legend shows; empty otherwise.
    Q_PROPERTY(QString moreLine READ moreLine NOTIFY textsChanged)

public:
    static constexpr qsizetype sectorLimit = 8;
    static constexpr qsizetype legendLimit = 6;

    // Over the shared currency store of the moment.
    explicit CategoryBreakdown(QObject *parent = nullptr);
    ~CategoryBreakdown() override;

    // The ten colours of the sectors, by position.
    static const std::array<QColor, 10> &palette();

    QVariant summary() const;
    void setSummary(const QVariant &summary);

    bool hasExpenses() const { return !m_expenseGroups.isEmpty(); }
    QList<qreal> sectorValues() const;
    QList<QColor> sectorColors() const;
    // The exact sum of every expense group's total, also of those the donut leaves out.
    QString totalSpent() const;
    KeyedListModel<BreakdownLegendRow> *legend() { return &m_legend; }
    QString moreLine() const;

Q_SIGNALS:
    void summaryChanged();
    void textsChanged();

private:
    void updateLegend();

    const std::shared_ptr<CurrencyStore> m_currencyStore;
    MonthSummary m_summary;
    QList<CategoryGroup> m_expenseGroups;
    KeyedListModel<BreakdownLegendRow> m_legend;
};
