// The endpoint catalogue as a table: each row is one router case as built, beside the request the
// service expects for it. Every router's test file contributes its rows with
// INSTANTIATE_TEST_SUITE_P(<Router>, RouteCatalogueTest, ValuesIn(rows), RouteCatalogue::rowName);
// the one parameterised test checks each row and that the fake service answers it.
#pragma once

#include "Networking/HTTPRequest.h"
#include "Networking/Routable.h"

#include <QString>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace RouteCatalogue {

// A base URL with a path of its own, so that a path that escapes it shows.
QUrl baseURL();

enum class Headers {
    json, // "Content-Type" and "Accept" both application/json
    acceptOnly, // "Accept: application/json" and no "Content-Type"
    csv, // "Content-Type: application/json" and "Accept: text/csv"
};

struct Built
{
    HTTPRequest request;
    RouterSession session;
    QString pathTemplate;
};

template<Routable Router> Built built(const Router &router)
{
    return {router.buildRequest(baseURL()), Router::session, router.pathTemplate()};
}

struct Row
{
    std::string name;
    Built built;
    std::string method;
    // Relative to the base URL, percent-encoded as sent.
    std::string path;
    // Exactly as sent, percent-encoded; none when the URL has no query string.
    std::optional<std::string> query = std::nullopt;
    // None when the request has no body at all.
    std::optional<nlohmann::json> body = std::nullopt;
    RouterSession session = RouterSession::authenticated;
    Headers headers = Headers::json;
};

// The row's name as a test name: letters, digits and underscores.
std::string rowName(const ::testing::TestParamInfo<Row> &info);

void PrintTo(const Row &row, std::ostream *out);

} // namespace RouteCatalogue

class RouteCatalogueTest : public ::testing::TestWithParam<RouteCatalogue::Row>
{
};
