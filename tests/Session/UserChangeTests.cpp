// One computer, people in turn: the built application, against the fake service, walks every screen
// as one user, signs out, and walks them again as the next (SessionWalk). Nothing a user's screens
// and sheets read out to a screen reader may be an earlier user's (their names, e-mail, merchants,
// account, budget and goal names, amounts), and no request of that user's session may name
// anything of an earlier user's or carry their token. What is an earlier user's is what the fake
// service holds for them and not for the user after them. One of the users may be an account
// signed up just before, at the service, who then signs in as anyone does.

#include "SessionPrograms.h"

#include "Platform/BuildInfo.h"
#include "TestSupport/BuildPaths.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDeadlineTimer>
#include <QLocale>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace SessionPrograms;
using nlohmann::json;

namespace {

// One whole walk, far beyond what it takes in the sanitized build on two cores.
constexpr auto turnBound = 5min;

const std::string demoPassword = "orvanta-demo";

// Where the fake service keeps what identifies, names and counts a user's things.
const std::vector<std::string> userRoutes {
        "auth/user/",
        "bank/accounts/",
        "bank/connections/",
        "bank/transactions/",
        "bank/recurring-expenses/",
        "user/budgets/",
        "user/budgets/suggestions/",
        "user/goals/",
        "user/goals/suggestions/",
        "shared-budgets/",
        "tags/",
};
const std::set<std::string> nameKeys {"firstName",   "lastName",     "email",
                                      "name",        "accountName",  "institution",
                                      "description", "merchantName", "displayName"};
const std::set<std::string> amountKeys {"amount",       "balance",       "availableBalance",
                                        "spent",        "currentAmount", "limit",
                                        "targetAmount", "remaining"};
const std::set<std::string> idKeys {"id", "accountId", "sharedBudgetId"};

// What the fake service holds of one user.
struct UserMarks
{
    std::string token;
    // The profile's, which the account settings show.
    QString email;
    // Texts as the screens show them: names as sent, amounts as "1,043.43".
    std::set<QString> texts;
    std::set<std::string> ids;
};

// An amount as the screens write it in English, without its sign and currency; none for the round
// or small ones, which the catalogue, the intro and the challenges show to every user alike.
std::optional<QString> shownAmount(const std::string &decimal)
{
    bool read = false;
    const double value = std::fabs(QString::fromStdString(decimal).toDouble(&read));
    if (!read || value < 100 || std::fmod(value, 1.0) == 0)
        return std::nullopt;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
}

void harvest(const json &document, UserMarks &marks)
{
    if (document.is_array()) {
        for (const json &each : document)
            harvest(each, marks);
        return;
    }
    if (!document.is_object())
        return;
    // A person's name as the screens write it whole.
    if (document.contains("firstName") && document.contains("lastName")
        && document.at("firstName").is_string() && document.at("lastName").is_string()) {
        marks.texts.insert(QString::fromStdString(document.at("firstName").get<std::string>() + " "
                                                  + document.at("lastName").get<std::string>()));
    }
    for (const auto &[key, value] : document.items()) {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            if (nameKeys.contains(key) && text.size() >= 4)
                marks.texts.insert(QString::fromStdString(text));
            if (amountKeys.contains(key)) {
                if (const auto amount = shownAmount(text))
                    marks.texts.insert(*amount);
            }
            if (idKeys.contains(key) && !text.empty())
                marks.ids.insert(text);
        } else {
            harvest(value, marks);
        }
    }
}

void signUp(const FakeService &service, const std::string &email)
{
    const auto made = service.routeAnswer("POST", "accounts/signup/",
                                          json({{"email", email},
                                                {"password", demoPassword},
                                                {"first_name", "Noor"},
                                                {"last_name", "Haddad"},
                                                {"product", "lumbry"}})
                                                  .dump());
    if (!made || made->status != 201)
        throw std::runtime_error("the fake refused the sign-up of " + email);
}

UserMarks marksOf(const FakeService &service, const std::string &email)
{
    const auto session = service.routeAnswer(
            "POST", "auth/login/", json({{"email", email}, {"password", demoPassword}}).dump());
    if (!session || session->status != 200)
        throw std::runtime_error("the fake refused the sign-in of " + email);
    UserMarks marks;
    marks.token = json::parse(session->body).at("accessToken").get<std::string>();
    for (const std::string &route : userRoutes) {
        const auto answer = service.routeAnswer("GET", route, {},
                                                {{"Authorization", "Bearer " + marks.token}});
        if (!answer || answer->status != 200)
            continue;
        const json document = json::parse(answer->body, nullptr, false);
        if (route == "auth/user/")
            marks.email = QString::fromStdString(document.at("email").get<std::string>());
        harvest(document, marks);
        // A shared budget's members and purchases are the user's to see as well.
        if (route == "shared-budgets/") {
            for (const json &budget : document.value("budgets", json::array())) {
                const std::string id = budget.at("id").get<std::string>();
                for (const std::string &detail :
                     {"shared-budgets/" + id + "/", "shared-budgets/" + id + "/transactions/"}) {
                    const auto answered = service.routeAnswer(
                            "GET", detail, {}, {{"Authorization", "Bearer " + marks.token}});
                    if (answered && answered->status == 200)
                        harvest(json::parse(answered->body, nullptr, false), marks);
                }
            }
        }
    }
    return marks;
}

// What is the first user's alone: none that the second user's own texts hold (the first user's last
// name may be the name of a member of the second user's shared budget).
UserMarks onlyTheFirsts(UserMarks first, const UserMarks &second)
{
    std::erase_if(first.texts, [&](const QString &text) {
        return std::ranges::any_of(second.texts,
                                   [&](const QString &theirs) { return theirs.contains(text); });
    });
    for (const std::string &id : second.ids)
        first.ids.erase(id);
    return first;
}

// One text the accessibility tree read, where the walk stood.
struct Read
{
    QString place;
    QString text;
};

// What the walk read for each user, in the order of their turns.
std::vector<std::vector<Read>> readsByUser(const QByteArray &output)
{
    static const QString user = u"session-walk: user "_s;
    static const QString record = u"session-walk: record "_s;
    static const QString reads = u"session-walk: reads "_s;
    std::vector<std::vector<Read>> byUser;
    QString place;
    for (const QString &line : QString::fromUtf8(output).split(u'\n')) {
        if (line.startsWith(user))
            byUser.emplace_back();
        else if (line.startsWith(record))
            place = line.mid(record.size());
        else if (line.startsWith(reads) && !byUser.empty())
            byUser.back().push_back({place, line.mid(reads.size())});
    }
    return byUser;
}

// The reads that hold one of the texts, each with the text it holds.
QStringList readsHolding(const std::vector<Read> &reads, const std::set<QString> &texts)
{
    QStringList found;
    for (const Read &read : reads) {
        for (const QString &text : texts) {
            if (read.text.contains(text))
                found << u"at %1, \"%2\" holds \"%3\""_s.arg(read.place, read.text, text);
        }
    }
    return found;
}

// Whether the request names one of the ids: a segment of its path, a value of its query, a text
// of its body.
bool names(const Fake::RecordedRequest &request, const std::set<std::string> &ids)
{
    std::string segment;
    for (const char character : request.path + "/") {
        if (character != '/') {
            segment += character;
            continue;
        }
        if (ids.contains(segment))
            return true;
        segment.clear();
    }
    for (const auto &[key, value] : request.query) {
        if (ids.contains(value))
            return true;
    }
    const std::function<bool(const json &)> holds = [&](const json &value) {
        if (value.is_string())
            return ids.contains(value.get<std::string>());
        if (!value.is_structured())
            return false;
        for (const json &each : value) {
            if (holds(each))
                return true;
        }
        return false;
    };
    return holds(json::parse(request.body, nullptr, false));
}

// One who takes a turn at the computer.
struct User
{
    std::string email;
    // Signed up at the service just before the run, as a new account is.
    bool signedUp = false;
};

struct UserChange
{
    const char *name;
    // In the order of their turns.
    std::vector<User> users;
};

class UserChangeTest : public testing::TestWithParam<UserChange>
{
};

TEST_P(UserChangeTest, NothingOfAnEarlierUserReachesTheNextOnesScreensOrRequests)
{
    if (BuildInfo::isReleaseBuild)
        GTEST_SKIP() << "A release build ignores the walk's switch.";
    DesktopSession desktop;
    const QString failedStart = desktop.start();
    ASSERT_TRUE(failedStart.isEmpty()) << failedStart.toStdString();
    FakeService service {TestSupport::ordinaryServiceTime()};
    service.start();
    const std::vector<User> &users = GetParam().users;
    std::vector<UserMarks> marks;
    QStringList signIns;
    for (const User &user : users) {
        if (user.signedUp)
            signUp(service, user.email);
        marks.push_back(marksOf(service, user.email));
        signIns << QString::fromStdString(user.email + ":" + demoPassword);
    }

    ProgramRun application(TestSupport::applicationProgram(),
                           {u"-apiBaseURL"_s, QString::fromStdString(service.baseUrl()),
                            u"-uiTestSuppressPrompts"_s, u"-uiTestSessionWalk"_s,
                            signIns.join(u',')},
                           withoutLeakCheck(desktop.environment()));
    ASSERT_TRUE(ranCleanly(u"the application"_s, application,
                           QDeadlineTimer(turnBound * qsizetype(users.size()))));
    ASSERT_TRUE(application.output().contains("session-walk: done"));

    const auto reads = readsByUser(application.output());
    ASSERT_EQ(reads.size(), users.size());
    // The first user's own screens show what the check looks for: it would find it.
    EXPECT_FALSE(readsHolding(reads[0], {marks[0].email}).isEmpty())
            << "the first user's settings never read their e-mail";

    // Where each turn's requests begin: at its sign-in.
    const auto requests = service.requests();
    std::vector<Fake::RequestId> turnStarts;
    for (const auto &request : requests) {
        if (request.method == "POST" && request.path == "auth/login/")
            turnStarts.push_back(request.id);
    }
    ASSERT_EQ(turnStarts.size(), users.size());
    const auto turnOf = [&turnStarts](Fake::RequestId id) {
        return std::ranges::upper_bound(turnStarts, id) - turnStarts.begin() - 1;
    };

    for (std::size_t turn = 1; turn < users.size(); ++turn) {
        EXPECT_FALSE(reads[turn].empty());
        for (std::size_t earlier = 0; earlier < turn; ++earlier) {
            if (users[earlier].email == users[turn].email)
                continue;
            SCOPED_TRACE("turn " + std::to_string(turn + 1) + ", " + users[turn].email + ", after "
                         + users[earlier].email);
            const UserMarks theirs = onlyTheFirsts(marks[earlier], marks[turn]);
            ASSERT_TRUE(theirs.texts.contains(marks[earlier].email))
                    << "the fake gives both users one world: nothing in it is the earlier's alone";
            const QStringList leaks = readsHolding(reads[turn], theirs.texts);
            EXPECT_TRUE(leaks.isEmpty()) << "the screens read the earlier user's:\n"
                                         << leaks.join(u'\n').toStdString();
            for (const auto &request : requests) {
                if (turnOf(request.id) != std::ptrdiff_t(turn))
                    continue;
                EXPECT_NE(request.header("Authorization"), "Bearer " + theirs.token)
                        << request.method << " " << request.target
                        << " went with the earlier user's token";
                EXPECT_FALSE(names(request, theirs.ids))
                        << request.method << " " << request.target << " " << request.body
                        << " names something of the earlier user's";
            }
        }
    }
}

const User demoUser {"quick@orvanta.example"};
const User newcomer {"newcomer@orvanta.example"};
const User signedUp {"noor.haddad@example.org", true};

// The demo user meets a new account both ways in the run that also meets the newcomer after her,
// so that the walks stay as few as the pairings need.
INSTANTIATE_TEST_SUITE_P(
        OnOneComputer, UserChangeTest,
        testing::Values(UserChange {"TheDemoUserThenTheNewcomer", {demoUser, newcomer}},
                        UserChange {"TheNewcomerThenTheDemoUserThenASignUpThenTheDemoUser",
                                    {newcomer, demoUser, signedUp, demoUser}}),
        [](const testing::TestParamInfo<UserChange> &change) { return change.param.name; });

} // namespace
