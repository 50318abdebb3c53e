/*
 * Lists the requests that five routers are expected to build, one row per route or per variant of
 * a route. Each row holds the request made by calling the router next to the method, path and,
 * where they matter, the query, headers and body written out by hand. The rows become the
 * parameters of RouteCatalogueTest, which gives one test per row. Adding a route therefore means
 * adding a row, not a test.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/AdvanceRouter.h"
#include "Networking/Routers/AssistantRouter.h"
#include "Networking/Routers/ContentRouter.h"
#include "Networking/Routers/FeatureFlagRouter.h"
#include "Networking/Routers/FeedbackRouter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;
using RouteCatalogue::Headers;

namespace {

// googletest calls this while it registers the tests, so the routers run before any test body
// does. Designated initializers must follow the order in which Row declares its members, so a new
// row keeps name, built, method and path before query, headers or body.
std::vector<RouteCatalogue::Row> contentAndFeedbackRoutes()
{
    // Rows for one route differ by their arguments: whatsNew(false, 0) still writes offset=0 and
    // leaves all out instead of sending all=false, while whatsNew(true, 40) gives
    // limit=20&offset=40&all=true. An empty chat history is sent as an empty list, not dropped. In
    // the raw JSON text the \n is a JSON escape that _json turns into a line break, so it equals
    // the real line break in the C++ string given to chat.
    return {
            {.name = "getBorrower always asks for a consumer",
             .built = built(AdvanceRouter::getBorrower()),
             .method = "GET",
             .path = "advance/borrower/",
             .query = "type=consumer"},
            {.name = "getOffer has no query string",
             .built = built(AdvanceRouter::getOffer()),
             .method = "GET",
             .path = "advance/offer/"},
            {.name = "chat with no earlier messages still sends the history",
             .built = built(AssistantRouter::chat(u"How much did I spend on coffee?"_s, {})),
             .method = "POST",
             .path = "assistant/chat/",
             .body = R"({"message": "How much did I spend on coffee?", "history": []})"_json},
            {.name = "chat sends the history oldest first",
             .built = built(AssistantRouter::chat(
                     u"And last month?"_s,
                     {{u"user"_s, u"What did I spend on groceries?"_s},
                      {u"assistant"_s, u"$412.80 this month.\nMostly at two stores."_s}})),
             .method = "POST",
             .path = "assistant/chat/",
             .body = R"({"message": "And last month?",
                         "history": [
                             {"role": "user", "content": "What did I spend on groceries?"},
                             {"role": "assistant",
                              "content": "$412.80 this month.\nMostly at two stores."}]})"_json},
            {.name = "whatsNew of unseen items sends the page size and the offset only",
             .built = built(ContentRouter::whatsNew(false, 0)),
             .method = "GET",
             .path = "content/whats-new/",
             .query = "limit=20&offset=0",
             .headers = Headers::acceptOnly},
            {.name = "whatsNew including seen items adds all after the paging",
             .built = built(ContentRouter::whatsNew(true, 40)),
             .method = "GET",
             .path = "content/whats-new/",
             .query = "limit=20&offset=40&all=true",
             .headers = Headers::acceptOnly},
            {.name = "markWhatsNewSeen is a POST without a body or a content type",
             .built = built(ContentRouter::markWhatsNewSeen(u"wn-0142"_s)),
             .method = "POST",
             .path = "content/whats-new/wn-0142/seen/",
             .headers = Headers::acceptOnly},
            {.name = "flags",
             .built = built(FeatureFlagRouter::flags()),
             .method = "GET",
             .path = "features/"},
            {.name = "experiments",
             .built = built(FeatureFlagRouter::experiments()),
             .method = "GET",
             .path = "features/experiments/"},
            {.name = "submit from the review prompt",
             .built = built(FeedbackRouter::submit(u"Love the pace alerts"_s,
                                                   FeedbackSource::reviewPrompt)),
             .method = "POST",
             .path = "feedback/",
             .body = R"({"message": "Love the pace alerts", "source": "review_prompt"})"_json},
            {.name = "submit from settings",
             .built
             = built(FeedbackRouter::submit(u"Please add dark icons"_s, FeedbackSource::settings)),
             .method = "POST",
             .path = "feedback/",
             .body = R"({"message": "Please add dark icons", "source": "settings"})"_json},
            {.name = "ideaBoardAvailability",
             .built = built(FeedbackRouter::ideaBoardAvailability()),
             .method = "GET",
             .path = "feedback/board/",
             .headers = Headers::acceptOnly},
            {.name = "ideaBoardLink is the same request as a POST",
             .built = built(FeedbackRouter::ideaBoardLink()),
             .method = "POST",
             .path = "feedback/board/",
             .headers = Headers::acceptOnly},
    };
}

// ValuesIn copies the rows, so the temporary vector may go away afterwards. The names made by
// rowName must be unique within this instantiation, because googletest rejects duplicates; two
// rows must not be given the same name. The prefix keeps these tests apart from other
// instantiations of the same suite.
INSTANTIATE_TEST_SUITE_P(ContentAndFeedback, RouteCatalogueTest,
                         ::testing::ValuesIn(contentAndFeedbackRoutes()), RouteCatalogue::rowName);

} // namespace
