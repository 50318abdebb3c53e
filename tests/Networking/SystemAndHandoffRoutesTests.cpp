/*
 * Checks the requests of two small routers through the shared route table, then the decoding of
 * BackendVersionInfo. The rows state what a request must look like, while the separate test feeds
 * JSON text to Decoder and expects either a value or a DecodingError.
 */
#include "Networking/RouteCatalogue.h"

#include "Models/BackendVersionInfo.h"
#include "Networking/Routers/HandoffRouter.h"
#include "Networking/Routers/SystemRouter.h"
#include "Platform/Decoder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;
using RouteCatalogue::Headers;

namespace {

std::vector<RouteCatalogue::Row> systemAndHandoffRoutes()
{
    // The two version rows expect public access and reduced headers, while redeem leaves both at
    // the defaults of Row. Its code has a space at either end, so the router must not trim what it
    // is given.
    return {
            {.name = "version",
             .built = built(SystemRouter::version()),
             .method = "GET",
             .path = "version/",
             .session = RouterSession::publicAccess,
             .headers = Headers::acceptOnly},
            {.name = "appVersion",
             .built = built(SystemRouter::appVersion()),
             .method = "GET",
             .path = "app-version/",
             .session = RouterSession::publicAccess,
             .headers = Headers::acceptOnly},
            {.name = "redeem sends the code unchanged",
             .built = built(HandoffRouter::redeem(u" ab-12 "_s)),
             .method = "POST",
             .path = "connectors/handoff/redeem/",
             .body = R"({"code": " ab-12 "})"_json},
    };
}

INSTANTIATE_TEST_SUITE_P(SystemAndHandoff, RouteCatalogueTest,
                         ::testing::ValuesIn(systemAndHandoffRoutes()), RouteCatalogue::rowName);

TEST(BackendVersionInfo, DecodesTheVersionAndAnOptionalCommit)
{
    const auto decode = [](const char *json) {
        return Decoder::parse(json).value<BackendVersionInfo>();
    };
    EXPECT_EQ(decode(R"({"version": "2.4.1"})"), (BackendVersionInfo {u"2.4.1"_s, std::nullopt}));
    // An explicit null counts as an absent commit, and an unknown key is ignored.
    EXPECT_EQ(decode(R"({"version": "2.4.1", "commit": null, "extra": 1})"),
              (BackendVersionInfo {u"2.4.1"_s, std::nullopt}));
    EXPECT_EQ(decode(R"({"version": "2.4.1", "commit": "abc123"})"),
              (BackendVersionInfo {u"2.4.1"_s, u"abc123"_s}));
    // version is required and must be a string. commit may be absent, but a value of the wrong
    // type, such as 7, throws instead of becoming nullopt.
    for (const auto *broken : {R"({"commit": "abc123"})", R"({"version": null})",
                               R"({"version": 2})", R"({"version": "2", "commit": 7})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(decode(broken), DecodingError);
    }
}

} // namespace
