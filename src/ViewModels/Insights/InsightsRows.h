// The rows of the insights screen's lists, each built from one answer of the service. A row's
// key is its place in the service's list: names and labels may repeat, and a list with a repeated
// key would be refused whole.
#pragma once

#include "Models/AccountBalance.h"
#include "Models/CashEvent.h"
#include "Models/ExpenseCategory.h"
#include "Models/ForecastAlert.h"
#include "Models/HealthComponent.h"
#include "Models/IncomeInsights.h"
#include "Platform/Decimal.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>

// A pay cycle as the screens show it: periodTypeLabel() of its code; empty without a cycle.
QString payCycleLabel(const std::optional<QString> &code);

// The net pay of one pay, when it is present and reads as money.
std::optional<Decimal> readableNetPay(const IncomeInsights &income);

// One income source where two or more were found.
struct InsightsIncomeRow
{
    int id = 0;
    // The source's name, "Income" when the service sent none.
    QString name;
    // payCycleLabel() of the source's cycle.
    QString payCycle;
    // The net pay of one pay; hasNetPay false when it is absent or does not read.
    double netPay = 0;
    bool hasNetPay = false;

    static InsightsIncomeRow from(int position, const IncomeInsights &income);
    static std::array<ListRole<InsightsIncomeRow>, 5> roles();
};

struct InsightsHealthRow
{
    int id = 0;
    QString label;
    QString detail;
    // Its own score, which colours the detail.
    double score = 0;

    static InsightsHealthRow from(int position, const HealthComponent &component);
    static std::array<ListRole<InsightsHealthRow>, 4> roles();
};

struct InsightsAccountRow
{
    int id = 0;
    QString accountName;
    QString institution;
    double balance = 0;
    bool hasBalance = false;

    static InsightsAccountRow from(int position, const AccountBalance &account);
    static std::array<ListRole<InsightsAccountRow>, 5> roles();
};

// An item expected in or out over the forecast.
struct InsightsCashEventRow
{
    int id = 0;
    QString label;
    double amount = 0;

    static InsightsCashEventRow from(int position, const CashEvent &event);
    static std::array<ListRole<InsightsCashEventRow>, 3> roles();
};

struct InsightsAlertRow
{
    int id = 0;
    QString type;
    QString message;
    QString date;
    double shortfall = 0;

    static InsightsAlertRow from(int position, const ForecastAlert &alert);
    static std::array<ListRole<InsightsAlertRow>, 5> roles();
};

struct InsightsCategoryRow
{
    int id = 0;
    QString label;
    double amount = 0;
    double percentage = 0;

    static InsightsCategoryRow from(int position, const ExpenseCategory &category);
    static std::array<ListRole<InsightsCategoryRow>, 4> roles();
};

// The rows of `items`, at most `limit` of them, in the service's order.
template<typename Row, typename Item>
QList<Row> insightsRows(const QList<Item> &items, qsizetype limit = -1)
{
    const qsizetype count = limit < 0 ? items.size() : std::min(limit, items.size());
    QList<Row> rows;
    rows.reserve(count);
    for (qsizetype position = 0; position < count; ++position)
        rows.append(Row::from(int(position), items.at(position)));
    return rows;
}
