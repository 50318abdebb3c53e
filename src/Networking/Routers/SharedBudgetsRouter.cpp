/*
 * Builds the requests for shared budgets: consent, the budgets themselves, their members, invites
 * and linked transactions. Each method is static and returns a router that describes one request,
 * which the caller sends. Ids in a path stand as placeholders such as {id}, with their values
 * listed beside the template in the same order, while join, link and transferOwnership put their
 * code or second id in the body. Where two methods share a path, as list and create do, the HTTP
 * method tells them apart.
 */
#include "Networking/Routers/SharedBudgetsRouter.h"

using namespace Qt::StringLiterals;

SharedBudgetsRouter SharedBudgetsRouter::setConsent(bool granted)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = u"shared-budgets/consent/"_s,
                                .body = JsonBody().set("granted", granted)});
}

// The limit here is the budget's own and travels as text; in transactions the same key holds an
// integer page size.
SharedBudgetsRouter SharedBudgetsRouter::create(const QString &name, const QString &category,
                                                const QString &limit, const QString &period)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = u"shared-budgets/"_s,
                                .body = JsonBody()
                                                .set("name", name)
                                                .set("category", category)
                                                .set("limit", limit)
                                                .set("period", period)});
}

SharedBudgetsRouter SharedBudgetsRouter::detail(const QString &id)
{
    return SharedBudgetsRouter({.method = "GET", .path = {u"shared-budgets/{id}/"_s, {id}}});
}

// The body is whatever changes.parameters gives, so which fields are sent is decided there and not
// here.
SharedBudgetsRouter SharedBudgetsRouter::update(const QString &id,
                                                const SharedBudgetChanges &changes)
{
    return SharedBudgetsRouter({.method = "PATCH",
                                .path = {u"shared-budgets/{id}/"_s, {id}},
                                .body = changes.parameters()});
}

SharedBudgetsRouter SharedBudgetsRouter::delete_(const QString &id)
{
    return SharedBudgetsRouter({.method = "DELETE", .path = {u"shared-budgets/{id}/"_s, {id}}});
}

SharedBudgetsRouter SharedBudgetsRouter::leave(const QString &id)
{
    return SharedBudgetsRouter({.method = "POST", .path = {u"shared-budgets/{id}/leave/"_s, {id}}});
}

// Both ids are plain strings, so swapping them would still compile but address the wrong path; the
// value list must follow the order {id}, {memberID}.
SharedBudgetsRouter SharedBudgetsRouter::removeMember(const QString &id, const QString &memberID)
{
    return SharedBudgetsRouter(
            {.method = "DELETE",
             .path = {u"shared-budgets/{id}/members/{memberID}/"_s, {id, memberID}}});
}

// The member goes in the body under "memberId", not in the path as in removeMember.
SharedBudgetsRouter SharedBudgetsRouter::transferOwnership(const QString &id,
                                                           const QString &memberID)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = {u"shared-budgets/{id}/transfer-ownership/"_s, {id}},
                                .body = JsonBody().set("memberId", memberID)});
}

SharedBudgetsRouter SharedBudgetsRouter::createInvite(const QString &id)
{
    return SharedBudgetsRouter(
            {.method = "POST", .path = {u"shared-budgets/{id}/invites/"_s, {id}}});
}

SharedBudgetsRouter SharedBudgetsRouter::revokeInvite(const QString &id, const QString &inviteID)
{
    return SharedBudgetsRouter(
            {.method = "DELETE",
             .path = {u"shared-budgets/{id}/invites/{inviteID}/"_s, {id, inviteID}}});
}

// An invite is looked up by its code alone here, while revokeInvite names it by its id under a
// budget.
SharedBudgetsRouter SharedBudgetsRouter::previewInvite(const QString &code)
{
    return SharedBudgetsRouter(
            {.method = "GET", .path = {u"shared-budgets/invites/{code}/"_s, {code}}});
}

// No budget id is needed: the code in the body is all that the request carries.
SharedBudgetsRouter SharedBudgetsRouter::join(const QString &code)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = u"shared-budgets/join/"_s,
                                .body = JsonBody().set("code", code)});
}

SharedBudgetsRouter SharedBudgetsRouter::link(const QString &id, const QString &transactionID)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = {u"shared-budgets/{id}/links/"_s, {id}},
                                .body = JsonBody().set("transactionId", transactionID)});
}

// The counterpart of link for one transaction, which is named in the path because this DELETE has
// no body.
SharedBudgetsRouter SharedBudgetsRouter::unlink(const QString &id, const QString &transactionID)
{
    return SharedBudgetsRouter(
            {.method = "DELETE",
             .path = {u"shared-budgets/{id}/links/{transactionID}/"_s, {id, transactionID}}});
}

// A trial and a real run use the same path and HTTP method; dryRun travels only through
// filters.parameters, so losing it there would make the two requests alike.
SharedBudgetsRouter SharedBudgetsRouter::bulkLink(const QString &id,
                                                  const TransactionFilters &filters, bool dryRun)
{
    return SharedBudgetsRouter({.method = "POST",
                                .path = {u"shared-budgets/{id}/links/apply/"_s, {id}},
                                .body = filters.parameters(dryRun)});
}

// With limit 50 and offset 100 the query asks for up to 50 of the period's transactions after
// skipping the first 100.
SharedBudgetsRouter SharedBudgetsRouter::transactions(const QString &id, const QString &period,
                                                      int limit, int offset)
{
    return SharedBudgetsRouter({.method = "GET",
                                .path = {u"shared-budgets/{id}/transactions/"_s, {id}},
                                .query = {{u"period"_s, period},
                                          {u"limit"_s, QueryValue::integer(limit)},
                                          {u"offset"_s, QueryValue::integer(offset)}}});
}

SharedBudgetsRouter SharedBudgetsRouter::consent()
{
    return SharedBudgetsRouter({.method = "GET", .path = u"shared-budgets/consent/"_s});
}

SharedBudgetsRouter SharedBudgetsRouter::list()
{
    return SharedBudgetsRouter({.method = "GET", .path = u"shared-budgets/"_s});
}
