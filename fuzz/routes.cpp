// The routers: every endpoint that inserts a caller's text (an id, a code, a name, a search) into
// its path, query or body, built with arbitrary text.
//
// Input: the first byte picks the endpoint, the rest is up to three values separated by newlines,
// read as UTF-8. Each request is held against the same endpoint built with plain marker values:
// the values may change only the places the markers stood in, each of those must read back as
// exactly its value, and no value may change the URL's scheme, host, base path or the number of
// its segments and query items. Only an empty, "." or ".." path value is refused, and it always is.
#include "FuzzCheck.h"

#include "Networking/EndpointPath.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Networking/Routers/AssistantRouter.h"
#include "Networking/Routers/AuthRouter.h"
#include "Networking/Routers/BankingRouter.h"
#include "Networking/Routers/ContentRouter.h"
#include "Networking/Routers/FeedbackRouter.h"
#include "Networking/Routers/GamificationRouter.h"
#include "Networking/Routers/HandoffRouter.h"
#include "Networking/Routers/NotificationRouter.h"
#include "Networking/Routers/PasskeyRouter.h"
#include "Networking/Routers/PublicAuthRouter.h"
#include "Networking/Routers/PublicPasskeyRouter.h"
#include "Networking/Routers/SharedBudgetsRouter.h"
#include "Networking/Routers/TagsRouter.h"
#include "Networking/Routers/TaxRouter.h"

#include <QByteArrayList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Values = std::array<QString, 3>;

// Each marker is plain ASCII letters, so it looks the same as text, in a percent-encoded URL and
// in JSON. No two are alike, so finding one in a request tells which of the three values belongs
// there. A new marker must keep both properties.
const Values markers {u"MARKERZERO"_s, u"MARKERONE"_s, u"MARKERTWO"_s};

QUrl baseURL()
{
    // The trailing slash matters: partsOf strips this URL as a prefix, and what is left starts
    // directly with the endpoint's first own segment.
    return QUrl(u"https://api.pelfin.example/v2/"_s);
}

// What a request is compared by. The URL is kept in its encoded bytes, so that a delimiter inside
// a value can still be told from one that divides the URL; a request without a body is kept apart
// from one whose body is empty.
struct Built
{
    QByteArray url;
    std::optional<QByteArray> body;
};

// Both the marker request and the request with the values go through here with the same base URL,
// so a difference between them can come only from the values. An InvalidPathSegment thrown while
// building passes through to the entry point, which catches it.
template<Routable Router> Built built(const Router &router)
{
    const HTTPRequest request = router.buildRequest(baseURL());
    return {request.url().toEncoded(), request.body()};
}

// Sets the search alone; the other filters keep their defaults and so are the same in both builds
// of a route.
TransactionFilters searching(const QString &words)
{
    TransactionFilters filters;
    filters.search = words;
    return filters;
}

// The default for Route's `sent`: the endpoint is expected to send its values exactly as it got
// them.
Values unchanged(const Values &values)
{
    return values;
}

// One endpoint, built from the three values, and the values it sends: the same but where it
// changes them (the search is sent trimmed).
struct Route
{
    using Build = std::function<Built(const Values &)>;
    using Sent = std::function<Values(const Values &)>;

    // A route whose endpoint alters a value must pass its own `sent`; with the default, the
    // altered text would be held against the raw one and fail.
    explicit Route(Build build, Sent sent = unchanged)
        : build(std::move(build))
        , sent(std::move(sent))
    { }

    // Run twice for an input, first with the markers and then with the values, so its result may
    // depend on nothing but its argument. It may throw for the values, but not for the markers.
    Build build;
    // Maps the input values to the ones expected in the request, position by position: entry 1 of
    // its result is what must stand wherever the second marker stood.
    Sent sent;
};

// `index` is the position of the value the endpoint uses as its search, and must match the one
// given to searching() in the same route. The expected text is taken from the filters' own
// trimmedSearch(), and the other two values stay as they are.
Values withTrimmedSearch(Values values, std::size_t index)
{
    values[index] = searching(values[index]).trimmedSearch();
    return values;
}

// Every endpoint with a text parameter; the amounts, which the service reads as numbers, stay
// fixed.
const std::vector<Route> &routes()
{
    using V = const Values &;
    // Built on the first call and kept, so references into it stay valid between inputs. An input
    // names its endpoint by position: a route inserted in the middle shifts those after it, and
    // saved inputs then reach other endpoints. One byte makes the choice, so positions past 255
    // could not be reached.
    static const std::vector<Route> table {
            Route([](V v) { return built(AssistantRouter::chat(v[0], {})); }),
            Route([](V v) { return built(AuthRouter::changePassword(v[0], v[1])); }),
            Route([](V v) { return built(AuthRouter::widgetToken(v[0])); }),
            Route([](V v) { return built(AuthRouter::revokeWidgetToken(v[0])); }),
            Route([](V v) {
                ProfileChanges changes;
                changes.firstName = v[0];
                changes.lastName = v[1];
                changes.timeZone = v[2];
                return built(AuthRouter::updateProfile(changes));
            }),
            Route([](V v) { return built(BankingRouter::getAuthLink(v[0])); }),
            Route([](V v) {
                return built(BankingRouter::postCallback({{v[0], v[1]}}));
            }),
            Route([](V v) { return built(BankingRouter::getConnection(v[0])); }),
            Route([](V v) { return built(BankingRouter::deleteConnection(v[0])); }),
            Route([](V v) { return built(BankingRouter::refreshConnection(v[0])); }),
            Route([](V v) { return built(BankingRouter::syncConnection(v[0])); }),
            Route([](V v) {
                return built(BankingRouter::listGroupTransactions(v[0], v[1], v[2]));
            }),
            Route([](V v) {
                return built(BankingRouter::listPlannerRowTransactions(v[0], v[1], v[2]));
            }),
            Route([](V v) { return built(BankingRouter::listPatternTransactions(v[0])); }),
            Route([](V v) { return built(BankingRouter::listAccountTransactions(v[0])); }),
            Route([](V v) { return built(BankingRouter::recategorise(v[0], v[1], true)); }),
            Route([](V v) { return built(BankingRouter::updateAccountInclusion(v[0], true)); }),
            Route([](V v) { return built(BankingRouter::confirmRecurringExpense(v[0])); }),
            Route([](V v) { return built(BankingRouter::deleteRecurringExpense(v[0])); }),
            Route([](V v) {
                return built(BankingRouter::updateRecurringExpenseReminder(v[0], 3));
            }),
            Route([](V v) {
                return built(BankingRouter::updateRecurringExpenseCommitment(v[0], true));
            }),
            Route(
                    [](V v) {
                        // The numbers and the flag are the same in both builds, so whatever they
                        // add to the request is compared byte for byte as a fixed part.
                        return built(BankingRouter::listFilteredTransactions(searching(v[0]), true,
                                                                             20, 40));
                    },
                    [](V v) { return withTrimmedSearch(v, 0); }),
            Route([](V v) { return built(BankingRouter::exportTransactions(searching(v[0]))); },
                  [](V v) { return withTrimmedSearch(v, 0); }),
            Route([](V v) { return built(ContentRouter::markWhatsNewSeen(v[0])); }),
            Route([](V v) {
                return built(FeedbackRouter::submit(v[0], FeedbackSource::settings));
            }),
            Route([](V v) { return built(GamificationRouter::spendCoins(5, v[0])); }),
            Route([](V v) {
                return built(GamificationRouter::createBudget(v[0], u"120.00"_s, v[1], {}));
            }),
            Route([](V v) { return built(GamificationRouter::updateBudgetAlerts(v[0], {})); }),
            Route([](V v) { return built(GamificationRouter::deleteBudget(v[0])); }),
            Route([](V v) {
                return built(GamificationRouter::getBudgetTransactions(v[0], v[1], 20, 0));
            }),
            Route([](V v) { return built(GamificationRouter::getPeriodOverview(v[0], v[1])); }),
            Route([](V v) {
                return built(GamificationRouter::setOnboardingGoals({v[0], v[1]}));
            }),
            Route([](V v) {
                return built(GamificationRouter::createGoal(v[0], u"500"_s, v[1], v[2],
                                                            u"savings"_s, false));
            }),
            Route([](V v) {
                // Only the third value is set as a change here; the unchanged field and the empty
                // options are alike in both builds and add no difference of their own.
                return built(GamificationRouter::updateGoal(
                        v[0], v[1], std::nullopt, GoalFieldChange<QString>::set(v[2]),
                        GoalFieldChange<QString>::unchanged(), std::nullopt));
            }),
            Route([](V v) { return built(GamificationRouter::deleteGoal(v[0])); }),
            Route([](V v) {
                return built(GamificationRouter::getGoalTransactions(
                        v[0], GoalTransactionDirection::all, 20, 0));
            }),
            Route([](V v) {
                return built(GamificationRouter::previewGoalPlan(u"500"_s, v[0], v[1], v[2], true));
            }),
            Route([](V v) { return built(GamificationRouter::purchasePerk(v[0])); }),
            Route([](V v) { return built(GamificationRouter::donate(v[0], 10)); }),
            Route([](V v) { return built(GamificationRouter::enrollChallenge(v[0])); }),
            Route([](V v) { return built(GamificationRouter::completeChallenge(v[0])); }),
            Route([](V v) { return built(GamificationRouter::triviaAnswer(v[0], 2)); }),
            Route([](V v) { return built(GamificationRouter::createFriendGroup(v[0])); }),
            Route([](V v) { return built(GamificationRouter::friendGroupBoard(v[0])); }),
            Route([](V v) { return built(GamificationRouter::renameFriendGroup(v[0], v[1])); }),
            Route([](V v) { return built(GamificationRouter::leaveFriendGroup(v[0])); }),
            Route([](V v) {
                return built(GamificationRouter::removeFriendGroupMember(v[0], v[1]));
            }),
            Route([](V v) { return built(GamificationRouter::createFriendGroupInvite(v[0])); }),
            Route([](V v) {
                return built(GamificationRouter::revokeFriendGroupInvite(v[0], v[1]));
            }),
            Route([](V v) { return built(GamificationRouter::previewFriendGroupInvite(v[0])); }),
            Route([](V v) { return built(GamificationRouter::joinFriendGroup(v[0])); }),
            Route([](V v) { return built(HandoffRouter::redeem(v[0])); }),
            Route([](V v) {
                return built(NotificationRouter::markRead({v[0], v[1]}));
            }),
            Route([](V v) { return built(NotificationRouter::registerDevice(v[0], v[1])); }),
            Route([](V v) { return built(NotificationRouter::preferences(v[0], v[1], 30)); }),
            Route([](V v) {
                return built(NotificationRouter::createPreference(v[0], v[1], true));
            }),
            Route([](V v) { return built(NotificationRouter::updatePreference(v[0], false)); }),
            Route([](V v) { return built(PasskeyRouter::rename(v[0], v[1])); }),
            Route([](V v) { return built(PasskeyRouter::delete_(v[0])); }),
            Route([](V v) { return built(PublicAuthRouter::login(v[0], v[1], v[2])); }),
            Route([](V v) {
                return built(PublicAuthRouter::verifyLoginCode(v[0], v[1], true, v[2]));
            }),
            Route([](V v) { return built(PublicAuthRouter::resendLoginCode(v[0])); }),
            Route([](V v) {
                // The third value is passed twice. One marker may therefore stand in several
                // places of a request; each place is checked by itself against the same value.
                return built(PublicAuthRouter::signup(v[0], v[1], v[2], v[2], u"pelfin"_s, {}));
            }),
            Route([](V v) { return built(PublicAuthRouter::verifyEmail(v[0])); }),
            Route([](V v) { return built(PublicAuthRouter::resendVerification(v[0])); }),
            Route([](V v) { return built(PublicAuthRouter::passwordReset(v[0])); }),
            Route([](V v) { return built(PublicAuthRouter::passwordResetConfirm(v[0], v[1])); }),
            Route([](V v) { return built(PublicAuthRouter::appleAppCode(v[0])); }),
            Route([](V v) { return built(PublicPasskeyRouter::signIn(v[0], JsonBody())); }),
            Route([](V v) {
                return built(SharedBudgetsRouter::create(v[0], v[1], u"250.00"_s, v[2]));
            }),
            Route([](V v) { return built(SharedBudgetsRouter::detail(v[0])); }),
            Route([](V v) {
                SharedBudgetChanges changes;
                changes.name = v[1];
                return built(SharedBudgetsRouter::update(v[0], changes));
            }),
            Route([](V v) { return built(SharedBudgetsRouter::delete_(v[0])); }),
            Route([](V v) { return built(SharedBudgetsRouter::leave(v[0])); }),
            Route([](V v) { return built(SharedBudgetsRouter::removeMember(v[0], v[1])); }),
            Route([](V v) { return built(SharedBudgetsRouter::transferOwnership(v[0], v[1])); }),
            Route([](V v) { return built(SharedBudgetsRouter::createInvite(v[0])); }),
            Route([](V v) { return built(SharedBudgetsRouter::revokeInvite(v[0], v[1])); }),
            Route([](V v) { return built(SharedBudgetsRouter::previewInvite(v[0])); }),
            Route([](V v) { return built(SharedBudgetsRouter::join(v[0])); }),
            Route([](V v) { return built(SharedBudgetsRouter::link(v[0], v[1])); }),
            Route([](V v) { return built(SharedBudgetsRouter::unlink(v[0], v[1])); }),
            Route(
                    [](V v) {
                        // The search is the second value here, hence index 1 in the `sent` below;
                        // the first value is expected untouched.
                        return built(SharedBudgetsRouter::bulkLink(v[0], searching(v[1]), true));
                    },
                    [](V v) { return withTrimmedSearch(v, 1); }),
            Route([](V v) { return built(SharedBudgetsRouter::transactions(v[0], v[1], 20, 0)); }),
            Route([](V v) { return built(TagsRouter::create(v[0])); }),
            Route([](V v) { return built(TagsRouter::addToTransaction(v[0], v[1])); }),
            Route([](V v) { return built(TagsRouter::removeFromTransaction(v[0], v[1])); }),
            Route([](V v) { return built(TagsRouter::bulkApply(v[0], searching(v[1]), false)); },
                  [](V v) { return withTrimmedSearch(v, 1); }),
            Route([](V v) { return built(TagsRouter::opened(v[0], TagSurface::insights)); }),
            Route([](V v) { return built(TaxRouter::setOccupation(v[0])); }),
            Route([](V v) {
                return built(TaxRouter::setPicks({v[0], v[1]}, v[2]));
            }),
            Route([](V v) { return built(TaxRouter::payLedger(v[0])); }),
            Route([](V v) { return built(TaxRouter::enterPay(v[0], u"1000.00"_s, v[1])); }),
            Route([](V v) {
                TaxPayChange change;
                // Only this field is filled in, so the change carries one caller's text beside the
                // identifier.
                change.employer = v[1];
                return built(TaxRouter::updatePay(v[0], change));
            }),
            Route([](V v) { return built(TaxRouter::deletePay(v[0])); }),
    };
    return table;
}

QString percentDecoded(const QByteArray &encoded)
{
    // Turns "a%2Fb" into "a/b". A "+" is left as it is, so a space sent as "+" would not read back
    // as a space and the check would fail.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

// The index of the marker the text is, if it is one.
std::optional<std::size_t> markerIndex(const QString &text)
{
    // Only a text that equals a marker as a whole counts. A marker joined to other text is not
    // found, and the part holding it is then treated as fixed.
    for (std::size_t index = 0; index < markers.size(); ++index) {
        if (text == markers[index])
            return index;
    }
    return std::nullopt;
}

// The part of `built` in the plain request held against the same part in the request with the
// values: equal where no marker stood, the value where one did.
void checkPart(const QByteArray &plain, const QByteArray &withValues, const Values &sent)
{
    // Tells which kind of part this is from the plain request alone. If it is "MARKERONE", then
    // "caf%C3%A9" passes when the second value is "café"; if it is any other text, the bytes must
    // be identical. Latin-1 is enough to read it, since the markers are ASCII.
    const std::optional<std::size_t> marker = markerIndex(QString::fromLatin1(plain));
    if (marker)
        FUZZ_CHECK(percentDecoded(withValues) == sent[*marker]);
    else
        FUZZ_CHECK(withValues == plain);
}

// The pieces of a URL after the base, still encoded. They are split before any decoding, so a
// "%2F" inside a value does not count as a divider.
struct UrlParts
{
    QByteArrayList segments;
    QByteArrayList queryItems;
};

// Cuts a built URL at its delimiters: after the base, "a/MARKERZERO?b=1" gives the segments "a"
// and "MARKERZERO" and the query item "b=1". A URL with no "?" has an empty list of items, while
// the segments always hold at least one entry, which may be empty.
UrlParts partsOf(const QByteArray &url)
{
    const QByteArray base = baseURL().toEncoded();
    // Comparing the whole prefix catches a change of scheme, host or base path at once, and the
    // slice below needs the prefix to be there.
    FUZZ_CHECK(url.startsWith(base));
    // A bare "#" would start a fragment and cut the rest off the request, so one in a value must
    // appear as "%23".
    FUZZ_CHECK(!url.contains('#'));
    const QByteArray rest = url.sliced(base.size());
    // The first "?" ends the path. A later one is legal inside a query and stays part of its item.
    const qsizetype question = rest.indexOf('?');
    UrlParts parts;
    parts.segments = (question < 0 ? rest : rest.first(question)).split('/');
    if (question >= 0)
        parts.queryItems = rest.sliced(question + 1).split('&');
    return parts;
}

void checkUrl(const QByteArray &plain, const QByteArray &withValues, const Values &sent)
{
    const UrlParts expected = partsOf(plain);
    const UrlParts actual = partsOf(withValues);
    // The counts come first because the loops below read both lists by the same index. They also
    // expose a delimiter that was not encoded: "a/b" put raw into a path makes two segments where
    // the marker made one.
    FUZZ_CHECK(actual.segments.size() == expected.segments.size());
    FUZZ_CHECK(actual.queryItems.size() == expected.queryItems.size());
    for (qsizetype index = 0; index < expected.segments.size(); ++index)
        checkPart(expected.segments.at(index), actual.segments.at(index), sent);
    for (qsizetype index = 0; index < expected.queryItems.size(); ++index) {
        // Exactly two pieces are required, so an "=" within a name or a value must have been
        // encoded as "%3D". Name and value are then checked separately, as a marker may stand in
        // either.
        const QByteArrayList plainItem = expected.queryItems.at(index).split('=');
        const QByteArrayList item = actual.queryItems.at(index).split('=');
        FUZZ_CHECK(item.size() == 2 && plainItem.size() == 2);
        checkPart(plainItem.at(0), item.at(0), sent);
        checkPart(plainItem.at(1), item.at(1), sent);
    }
    // What the session sends is the URL read back strictly, unchanged.
    const QUrl url = QUrl::fromEncoded(withValues, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid() && url.host() == baseURL().host() && url.scheme() == u"https"_s);
    // If QUrl changed any byte on reading the URL back, the request would no longer be the one
    // whose parts were compared above.
    FUZZ_CHECK(url.toEncoded() == withValues);
}

// The plain body with each marker replaced by its value, at any depth.
nlohmann::json substituted(const nlohmann::json &plain, const Values &sent)
{
    // A string is replaced only when it is a marker as a whole. The value put in is not searched
    // again, so a value that happens to spell another marker stays as it is.
    if (plain.is_string()) {
        const auto marker = markerIndex(QString::fromStdString(plain.get<std::string>()));
        return marker ? nlohmann::json(sent[*marker].toStdString()) : plain;
    }
    // Numbers, booleans and null fall through both branches below and are returned as this copy.
    nlohmann::json result = plain;
    if (plain.is_object()) {
        // Starts from an empty object because keys may be replaced too; writing into the copy
        // would leave the marker's key beside the new one.
        result = nlohmann::json::object();
        for (const auto &[key, value] : plain.items()) {
            const auto marker = markerIndex(QString::fromStdString(key));
            result[marker ? sent[*marker].toStdString() : key] = substituted(value, sent);
        }
    } else if (plain.is_array()) {
        // Elements are replaced in place, which keeps their order and number.
        for (auto &element : result)
            element = substituted(element, sent);
    }
    return result;
}

// Compares the bodies as parsed JSON, so the order of keys and the way characters are escaped do
// not matter, but each key, value and type does.
void checkBody(const std::optional<QByteArray> &plain, const std::optional<QByteArray> &withValues,
               const Values &sent)
{
    // Whether an endpoint has a body may not depend on the values it is given.
    FUZZ_CHECK(plain.has_value() == withValues.has_value());
    if (!plain)
        return;
    // With exceptions switched off, text that is not JSON comes back as a discarded value, which
    // the next check reports as a failure of this body.
    const auto body = nlohmann::json::parse(withValues->toStdString(), nullptr, false);
    FUZZ_CHECK(!body.is_discarded());
    FUZZ_CHECK(body == substituted(nlohmann::json::parse(plain->toStdString()), sent));
}

// An empty segment leaves two slashes in a row, and "." and ".." are steps that URL resolution
// removes, so each of them could lead to another endpoint. The match is exact: "..." or ".a" is an
// ordinary value.
bool isRefusedInPath(const QString &value)
{
    return value.isEmpty() || value == u"."_s || value == u".."_s;
}

} // namespace

// The tax requests carry the jurisdiction the user picked: none here, as before any pick.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // libFuzzer calls this once before the first input, so the shared selection is in place before
    // any tax request is built.
    TaxCountrySelection::setShared(std::make_shared<TaxCountrySelection>());
    return 0;
}

// The bytes 0x01, "old", newline, "new" pick the second route, changePassword, with the values
// "old", "new" and the untouched third marker. That route is built with the markers and with the
// values, and the two requests are then compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Route &route = routes()[data[0] % routes().size()];
    // The raw data is borrowed, not copied, which holds because the fuzzer's buffer outlives this
    // call. An input of one byte still yields one line, an empty one, so the first value is then
    // empty.
    const QByteArrayList lines
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1))
                      .split('\n');
    // A place with no line of its own keeps its marker: "ab" alone gives "ab", "MARKERONE",
    // "MARKERTWO". An empty line does count and makes its value empty; lines after the third are
    // ignored. Bytes that are not UTF-8 become replacement characters, so each value is valid text
    // by the time an endpoint gets it.
    Values values = markers;
    // Values the endpoint may leave out when they are empty are kept plain then, so that the
    // request keeps its shape; an empty path value is what the refusal is for.
    for (std::size_t index = 0; index < values.size() && qsizetype(index) < lines.size(); ++index)
        values[index] = QString::fromUtf8(lines.at(qsizetype(index)));

    // Built outside the try block, because markers are ordinary path values: a refusal here would
    // be a failure, not an expected outcome.
    const Built plain = route.build(markers);
    const QByteArrayList plainSegments = partsOf(plain.url).segments;
    bool refused = false;
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The plain request shows which values go into the path. A "." that is sent only in the
        // query or the body is no reason to refuse, so it does not count here.
        if (plainSegments.contains(markers[index].toLatin1()) && isRefusedInPath(values[index]))
            refused = true;
    }
    std::optional<Built> withValues;
    try {
        // Only InvalidPathSegment is an accepted refusal; any other exception leaves this function
        // and ends the run as a failure.
        withValues = route.build(values);
    } catch (const InvalidPathSegment &) {
        // Together with the check after the try block this works in both directions: a refusal
        // needs a value that must be refused, and such a value must not get through.
        FUZZ_CHECK(refused);
        return 0;
    }
    FUZZ_CHECK(!refused);
    const Values sent = route.sent(values);
    // A value the endpoint sends only when it is not empty may be left out.
    for (const QString &value : sent) {
        // This looks at all three values as sent, so a search that is empty once trimmed ends the
        // input here too. Without it, a query item or key left out for an empty value would be
        // taken for a change in the request's shape.
        if (value.isEmpty())
            return 0;
    }
    checkUrl(plain.url, withValues->url, sent);
    checkBody(plain.body, withValues->body, sent);
    return 0;
}
