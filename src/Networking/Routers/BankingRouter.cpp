/*
 * Turns typed arguments into the method, path, query and body of each request in the "bank/" area.
 * Small helpers supply the query items and paths that several requests share, so a key or path is
 * spelled once for them. Six of the lists read the same path, bank/transactions/, and differ only
 * in their query items. Optional arguments need care, because a missing value is treated in three
 * ways here: the whole body is dropped, the key is left out, or the key is sent as null. Nothing
 * is stored between calls; each function returns a finished value.
 */
#include "Networking/Routers/BankingRouter.h"

using namespace Qt::StringLiterals;

namespace {

// The lists that screens show in one go ask for a fixed page, large enough for what they show.
constexpr int groupPageSize = 50;
constexpr int accountPageSize = 50;
// The planner list sends this limit without an offset, so a row with more than 500 transactions is
// asked for only up to the limit.
constexpr int plannerRowPageSize = 500;
constexpr int patternPageSize = 100;

// Goes through QueryValue::integer because the item's value is text, as the plain strings
// elsewhere in these queries show.
QueryItem limitItem(int limit)
{
    return {u"limit"_s, QueryValue::integer(limit)};
}

QueryItem offsetItem(int offset)
{
    return {u"offset"_s, QueryValue::integer(offset)};
}

// Narrows a list to debits. The group, planner row and pattern lists add it, while the account
// list leaves it out and so asks for money coming in as well.
QueryItem spendingOnly()
{
    return {u"transaction_type"_s, u"debit"_s};
}

// The flag is only ever sent as true. To keep internal transfers in a list, leave the item out
// instead of sending false.
QueryItem excludingInternalTransfers()
{
    return {u"exclude_internal_transfers"_s, QueryValue::flag(true)};
}

// Reading and deleting a connection share this path. The id is passed beside the text, not pasted
// into it, so the template stays free of it: id "42" fills bank/connections/42/, while
// bank/connections/{id}/ remains what may be reported.
EndpointPath connectionPath(const QString &id)
{
    return {u"bank/connections/{id}/"_s, {id}};
}

// Shared by the deletion and both PATCH requests for a recurring expense; the confirmation has a
// longer path of its own and spells it out.
EndpointPath recurringExpensePath(const QString &id)
{
    return {u"bank/recurring-expenses/{id}/"_s, {id}};
}

} // namespace

BankingRouter BankingRouter::getAuthLink(const std::optional<QString> &region)
{
    // Stays empty unless a region is given. An empty JsonBody would be something else, since it is
    // still sent as an object.
    std::optional<JsonBody> body;
    if (region)
        body = JsonBody().set("region", *region);
    return BankingRouter(
            {.method = "POST", .path = u"bank/connections/auth-link/"_s, .body = std::move(body)});
}

BankingRouter BankingRouter::postCallback(const QMap<QString, QString> &params)
{
    // A QMap holds one value per name and is walked in key order, so a parameter that the link
    // repeats has already been reduced to one by the caller. The values are nested under "params",
    // which keeps names chosen by the link out of the top level of the body.
    JsonBody values;
    for (const auto &[name, value] : params.asKeyValueRange())
        values.set(name, value);
    return BankingRouter({.method = "POST",
                          .path = u"bank/callback/"_s,
                          .body = JsonBody().set("params", values)});
}

BankingRouter BankingRouter::getConnection(const QString &id)
{
    return BankingRouter({.method = "GET", .path = connectionPath(id)});
}

BankingRouter BankingRouter::deleteConnection(const QString &id)
{
    return BankingRouter({.method = "DELETE", .path = connectionPath(id)});
}

BankingRouter BankingRouter::refreshConnection(const QString &id)
{
    return BankingRouter({.method = "POST", .path = {u"bank/connections/{id}/refresh/"_s, {id}}});
}

BankingRouter BankingRouter::syncConnection(const QString &id)
{
    return BankingRouter({.method = "POST", .path = {u"bank/connections/{id}/sync/"_s, {id}}});
}

// The caller does the paging: limit 50 with offset 100 skips the first 100 transactions and asks
// for the next 50.
BankingRouter BankingRouter::listTransactions(int limit, int offset)
{
    return BankingRouter({.method = "GET",
                          .path = u"bank/transactions/"_s,
                          .query = {limitItem(limit), offsetItem(offset)}});
}

BankingRouter BankingRouter::listFilteredTransactions(const TransactionFilters &filters,
                                                      bool excludeInternalTransfers, int limit,
                                                      int offset)
{
    // The same filter items feed exportTransactions, so a list and an export with equal filters
    // differ only by the paging and the internal transfer item added below.
    auto query = filters.queryItems();
    if (excludeInternalTransfers)
        query.append(excludingInternalTransfers());
    query << limitItem(limit) << offsetItem(offset);
    return BankingRouter(
            {.method = "GET", .path = u"bank/transactions/"_s, .query = std::move(query)});
}

// Both days are sent exactly as given, so the caller formats them. Internal transfers are not
// excluded here, unlike in the planner row list.
BankingRouter BankingRouter::listGroupTransactions(const QString &group, const QString &from,
                                                   const QString &to)
{
    return BankingRouter({.method = "GET",
                          .path = u"bank/transactions/"_s,
                          .query = {{u"group"_s, group},
                                    {u"from_date"_s, from},
                                    {u"to_date"_s, to},
                                    spendingOnly(),
                                    limitItem(groupPageSize)}});
}

BankingRouter BankingRouter::listPlannerRowTransactions(const std::optional<QString> &category,
                                                        const QString &from, const QString &to)
{
    QList<QueryItem> query {spendingOnly(),
                            {u"from_date"_s, from},
                            {u"to_date"_s, to},
                            excludingInternalTransfers()};
    // Exactly one of the two keys is sent. The test is for presence, not content, so an empty
    // string still counts as a category; only nullopt asks for the uncategorised spending.
    if (category)
        query.append({u"category"_s, *category});
    else
        query.append({u"uncategorised"_s, QueryValue::flag(true)});
    query.append(limitItem(plannerRowPageSize));
    return BankingRouter(
            {.method = "GET", .path = u"bank/transactions/"_s, .query = std::move(query)});
}

BankingRouter BankingRouter::listPatternTransactions(const QString &pattern)
{
    return BankingRouter(
            {.method = "GET",
             .path = u"bank/transactions/"_s,
             .query = {{u"pattern"_s, pattern}, spendingOnly(), limitItem(patternPageSize)}});
}

BankingRouter BankingRouter::listAccountTransactions(const QString &accountId)
{
    return BankingRouter({.method = "GET",
                          .path = u"bank/transactions/"_s,
                          .query = {{u"accountId"_s, accountId}, limitItem(accountPageSize)}});
}

BankingRouter BankingRouter::recategorise(const QString &id, const std::optional<QString> &category,
                                          bool alwaysForMerchant)
{
    // The category key is present in both cases, because leaving it out would not express the
    // return to the bank's own category. Without a category and with alwaysForMerchant false the
    // body is {"category": null, "alwaysForMerchant": false}.
    JsonBody body;
    if (category)
        body.set("category", *category);
    else
        body.setNull("category");
    body.set("alwaysForMerchant", alwaysForMerchant);
    return BankingRouter({.method = "PATCH",
                          .path = {u"bank/transactions/{id}/"_s, {id}},
                          .body = std::move(body)});
}

// Sends no limit or offset, so the filters alone bound the export. The accept value asks for CSV
// where the other requests here keep the default.
BankingRouter BankingRouter::exportTransactions(const TransactionFilters &filters)
{
    return BankingRouter({.method = "GET",
                          .path = u"bank/transactions/export/"_s,
                          .query = filters.queryItems(),
                          .accept = "text/csv"});
}

BankingRouter BankingRouter::updateSafeToSpendSettings(const std::optional<QString> &bufferAmount,
                                                       std::optional<bool> includeBudgets)
{
    // Only the settings that are given enter the body: a buffer amount alone sends bufferAmount
    // and does not mention includeBudgets. An explicit false is a present value and is sent.
    JsonBody body;
    body.setIfPresent("bufferAmount", bufferAmount).setIfPresent("includeBudgets", includeBudgets);
    return BankingRouter({.method = "PUT",
                          .path = u"bank/insights/safe-to-spend/settings/"_s,
                          .body = std::move(body)});
}

BankingRouter BankingRouter::updateAccountInclusion(const QString &id, bool includeInSafeToSpend)
{
    return BankingRouter({.method = "PATCH",
                          .path = {u"bank/accounts/{id}/"_s, {id}},
                          .body = JsonBody().set("includeInSafeToSpend", includeInSafeToSpend)});
}

BankingRouter BankingRouter::confirmRecurringExpense(const QString &id)
{
    return BankingRouter(
            {.method = "POST", .path = {u"bank/recurring-expenses/{id}/confirm/"_s, {id}}});
}

BankingRouter BankingRouter::deleteRecurringExpense(const QString &id)
{
    return BankingRouter({.method = "DELETE", .path = recurringExpensePath(id)});
}

BankingRouter BankingRouter::updateRecurringExpenseReminder(const QString &id,
                                                            std::optional<int> daysBefore)
{
    // Zero is a value like any other: 0 sends {"daysBefore": 0}, and only nullopt leaves the body
    // out. Testing the number instead of the optional would merge the two cases.
    std::optional<JsonBody> body;
    if (daysBefore)
        body = JsonBody().set("daysBefore", *daysBefore);
    return BankingRouter(
            {.method = "PATCH", .path = recurringExpensePath(id), .body = std::move(body)});
}

// Uses the same method and path as the reminder update, so the key in the body is all that tells
// the two changes apart.
BankingRouter BankingRouter::updateRecurringExpenseCommitment(const QString &id,
                                                              bool countAsCommitted)
{
    return BankingRouter({.method = "PATCH",
                          .path = recurringExpensePath(id),
                          .body = JsonBody().set("countAsCommitted", countAsCommitted)});
}

// From here on each request is a bare GET without query or body.
BankingRouter BankingRouter::listRegions()
{
    return BankingRouter({.method = "GET", .path = u"bank/regions/"_s});
}

BankingRouter BankingRouter::listCategories()
{
    return BankingRouter({.method = "GET", .path = u"bank/categories/"_s});
}

BankingRouter BankingRouter::listConnections()
{
    return BankingRouter({.method = "GET", .path = u"bank/connections/"_s});
}

BankingRouter BankingRouter::offboarded()
{
    return BankingRouter({.method = "GET", .path = u"bank/connections/offboarded/"_s});
}

BankingRouter BankingRouter::listAccounts()
{
    return BankingRouter({.method = "GET", .path = u"bank/accounts/"_s});
}

BankingRouter BankingRouter::getIncomeInsights()
{
    return BankingRouter({.method = "GET", .path = u"bank/income/insights/"_s});
}

BankingRouter BankingRouter::getCashflowForecast()
{
    return BankingRouter({.method = "GET", .path = u"bank/cashflow/forecast/"_s});
}

BankingRouter BankingRouter::getDailyInsights()
{
    return BankingRouter({.method = "GET", .path = u"bank/insights/daily/"_s});
}

BankingRouter BankingRouter::getSafeToSpend()
{
    return BankingRouter({.method = "GET", .path = u"bank/insights/safe-to-spend/"_s});
}

BankingRouter BankingRouter::listRecurringExpenses()
{
    return BankingRouter({.method = "GET", .path = u"bank/recurring-expenses/"_s});
}

BankingRouter BankingRouter::getRecurringExpenseSummary()
{
    return BankingRouter({.method = "GET", .path = u"bank/recurring-expenses/summary/"_s});
}

BankingRouter BankingRouter::getNetWorthHistory()
{
    return BankingRouter({.method = "GET", .path = u"bank/networth/history/"_s});
}
