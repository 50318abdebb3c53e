// Tells the crash and error reporter about an answer that did not decode into the type its
// request expects: which type, which route, which status, and where and why decoding stopped, so
// that a change in the service's JSON can be traced to the field that broke. Every other failure
// is left alone. The texts are fixed English for the people who read the reports.
#pragma once

#include "Platform/Decoder.h"

#include <QString>

struct HTTPResponse;

// Called by the decoded-request family with every failed response, before it throws the mapped
// error. Sends one message per call, "Decode failed: <type> — <detail>", with the contexts
// "type", "path", "status", "field" and "kind"; keeps no state and never throws.
//
// typeLabel names the answer type: "CategoryCatalog", "PaginatedResponse<Transaction>",
// "Array<Mission>", "Optional<Mission>", "Dictionary<String, Bool>".
//
// pathTemplate is the route's path with a placeholder in place of every value the route inserted
// ("user/friend-groups/invites/{code}/"). It is what the report gives as the path: the path a
// request was sent to carries ids and invite and join codes, and only the route knows which of
// its segments it inserted.
void reportDecodeFailure(const QString &typeLabel, const QString &pathTemplate,
                         const HTTPResponse &response);

// The same for an answer of type T, named the way decoding errors name it.
template<typename T>
void reportDecodeFailure(const QString &pathTemplate, const HTTPResponse &response)
{
    reportDecodeFailure(Decoder::typeName<T>(), pathTemplate, response);
}
