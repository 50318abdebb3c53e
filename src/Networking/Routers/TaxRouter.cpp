/*
 * Describes the tax requests and adds the chosen jurisdiction late. The factories fix method,
 * path, query and body at once, and the constructor marks each router as asked for a jurisdiction
 * unless told otherwise. Only buildRequest looks the choice up, so a router kept for a while
 * follows later changes.
 */
#include "Networking/Routers/TaxRouter.h"

#include "Networking/Requests/TaxCountrySelection.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The path of a single pay, shared by updatePay and deletePay.
EndpointPath payPath(const QString &id)
{
    return {u"tax/pays/{id}/"_s, {id}};
}

} // namespace

TaxRouter::TaxRouter(Endpoint endpoint, Jurisdiction jurisdiction)
    : EndpointRouter(std::move(endpoint))
    , m_jurisdiction(jurisdiction)
{ }

HTTPRequest TaxRouter::buildRequest(const QUrl &baseURL) const
{
    if (m_jurisdiction == Jurisdiction::asked) {
        if (const auto chosen = TaxCountrySelection::shared()->chosen()) {
            // Works on a copy, because the stored endpoint must stay without a jurisdiction. If
            // the choice changes between two builds of one router, the second request carries only
            // the new value instead of both.
            auto withJurisdiction = endpoint();
            withJurisdiction.query.append({u"jurisdiction"_s, *chosen});
            return withJurisdiction.buildRequest(baseURL);
        }
    }
    return endpoint().buildRequest(baseURL);
}

TaxRouter TaxRouter::setOccupation(const QString &occupation)
{
    return TaxRouter({.method = "PUT",
                      .path = u"tax/profile/"_s,
                      .body = JsonBody().set("occupation", occupation)});
}

TaxRouter TaxRouter::worldwideEstimate(const std::optional<QString> &homeTaxPaid, bool exclusion)
{
    // The exclusion flag is sent even when false, while a missing homeTaxPaid leaves its item out.
    // A given "0" is still sent, so it differs from no value.
    QList<QueryItem> query {{u"exclusion"_s, QueryValue::flag(exclusion)}};
    if (homeTaxPaid)
        query.append({u"homeTaxPaid"_s, *homeTaxPaid});
    return TaxRouter(
            {.method = "GET", .path = u"tax/worldwide-estimate/"_s, .query = std::move(query)});
}

TaxRouter TaxRouter::claimableTransactions(const TransactionFilters &filters,
                                           std::optional<bool> picked, int limit, int offset)
{
    // The offset counts transactions, not pages: limit 50 with offset 100 skips the first 100
    // matches.
    QList<QueryItem> query {{u"limit"_s, QueryValue::integer(limit)},
                            {u"offset"_s, QueryValue::integer(offset)}};
    query.append(filters.queryItems());
    // Three states: unset leaves the item out, while true and false are both sent. Testing the
    // value instead of its presence would lose the false case.
    if (picked)
        query.append({u"picked"_s, QueryValue::flag(*picked)});
    return TaxRouter({.method = "GET", .path = u"tax/transactions/"_s, .query = std::move(query)});
}

TaxRouter TaxRouter::setPicks(const QStringList &transactionIDs, const std::optional<QString> &kind)
{
    JsonBody body;
    body.set("transactionIds", transactionIDs);
    if (kind)
        body.set("kind", *kind);
    else
        body.setNull("kind");
    return TaxRouter({.method = "PUT", .path = u"tax/picks/"_s, .body = std::move(body)});
}

TaxRouter TaxRouter::payLedger(const std::optional<QString> &fyStart)
{
    QList<QueryItem> query;
    if (fyStart)
        query.append({u"fyStart"_s, *fyStart});
    return TaxRouter({.method = "GET", .path = u"tax/pays/"_s, .query = std::move(query)});
}

TaxRouter TaxRouter::enterPay(const QString &payDate, const QString &grossAmount,
                              const QString &employer)
{
    // The amount stays text all the way into the body, so no floating-point rounding happens here.
    return TaxRouter({.method = "POST",
                      .path = u"tax/pays/"_s,
                      .body = JsonBody()
                                      .set("payDate", payDate)
                                      .set("grossAmount", grossAmount)
                                      .set("employer", employer)});
}

TaxRouter TaxRouter::updatePay(const QString &id, const TaxPayChange &change)
{
    return TaxRouter({.method = "PATCH", .path = payPath(id), .body = change.parameters()});
}

TaxRouter TaxRouter::deletePay(const QString &id)
{
    return TaxRouter({.method = "DELETE", .path = payPath(id)});
}

TaxRouter TaxRouter::status()
{
    // The one case that passes never, so buildRequest skips the lookup even when a jurisdiction
    // has been chosen.
    return TaxRouter({.method = "GET", .path = u"tax/status/"_s}, Jurisdiction::never);
}

TaxRouter TaxRouter::occupations()
{
    return TaxRouter({.method = "GET", .path = u"tax/occupations/"_s});
}

TaxRouter TaxRouter::getProfile()
{
    return TaxRouter({.method = "GET", .path = u"tax/profile/"_s});
}

TaxRouter TaxRouter::refundEstimate()
{
    return TaxRouter({.method = "GET", .path = u"tax/refund-estimate/"_s});
}

TaxRouter TaxRouter::expenseKinds()
{
    return TaxRouter({.method = "GET", .path = u"tax/expense-kinds/"_s});
}
