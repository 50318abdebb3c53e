/*
 * Decodes the widget summary, encodes it again under the same keys and picks the budgets to show.
 * Nested records are read and written by their own types, so one budget that does not decode fails
 * the whole summary.
 */
#include "Shared/WidgetSummary.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <algorithm>
#include <iterator>

namespace {

template<typename Record> QList<JsonBody> encodedEach(const QList<Record> &records)
{
    QList<JsonBody> encoded;
    encoded.reserve(records.size());
    for (const Record &record : records)
        encoded.append(record.toJson());
    return encoded;
}

} // namespace

WidgetSummary WidgetSummary::decode(const Decoder &decoder)
{
    return {.generatedAt = decoder.decode<QString>("generatedAt"),
            .dataAsOf = decoder.decodeIfPresent<QString>("dataAsOf"),
            .currency = decoder.decode<QString>("currency"),
            .hasBank = decoder.decode<bool>("hasBank"),
            .refreshAfterSeconds = decoder.decode<qint64>("refreshAfterSeconds"),
            .safeToSpend = decoder.decode<WidgetSafeToSpend>("safeToSpend"),
            .budgets = decoder.decode<QList<WidgetBudget>>("budgets"),
            .bills
            = decoder.decodeIfPresent<QList<WidgetBill>>("bills").value_or(QList<WidgetBill> {})};
}

JsonBody WidgetSummary::toJson() const
{
    JsonBody body;
    body.set("generatedAt", generatedAt)
            .setIfPresent("dataAsOf", dataAsOf)
            .set("currency", currency)
            .set("hasBank", hasBank)
            .set("refreshAfterSeconds", refreshAfterSeconds)
            .set("safeToSpend", safeToSpend.toJson())
            .set("budgets", encodedEach(budgets))
            .set("bills", encodedEach(bills));
    return body;
}

QList<WidgetBudget> WidgetSummary::budgetsFor(const BudgetSelection &selection,
                                              qsizetype limit) const
{
    QList<WidgetBudget> ordered;
    const std::optional<QString> &chosenId = selection.budgetId();
    // The end iterator stands both for no choice and for a chosen id that is not listed, so the
    // one test below covers the two.
    const auto chosen
            = chosenId ? std::ranges::find(budgets, *chosenId, &WidgetBudget::id) : budgets.cend();
    if (chosen == budgets.cend()) {
        ordered = budgets;
    } else {
        // Filtering by id and not by position drops later duplicates too: for budgets a, b, c, b
        // with b chosen, the result is b, a, c.
        ordered.append(*chosen);
        std::ranges::copy_if(budgets, std::back_inserter(ordered),
                             [&](const WidgetBudget &budget) { return budget.id != *chosenId; });
    }
    // The clamp keeps first() within its bounds: with three budgets a limit of 5 gives 3, and a
    // limit of -1 gives 0, an empty list.
    return ordered.first(std::clamp(limit, qsizetype(0), ordered.size()));
}
