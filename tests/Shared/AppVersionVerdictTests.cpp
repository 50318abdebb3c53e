/*
 * Checks how the service's verdict on an application version is decoded, taken out of a refused
 * request, and turned into a message and an address for the user. JSON goes through decoded(),
 * which lets a DecodingError out, whereas fromRefusal answers a body it cannot use with no verdict
 * at all. Tables of accepted and refused input mark the border between the two. The message test
 * also depends on the stored language and so runs on LanguageTest, while the others need no
 * fixture.
 */
#include "Shared/AppVersionVerdict.h"

#include "LanguageTest.h"
#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
#include <ostream>

// GoogleTest finds this overload by the argument's type and uses it to print a verdict when a
// comparison fails. Texts that are present stand in quotes, so an empty one cannot be mistaken for
// a missing one, which reads none.
static void PrintTo(const AppVersionVerdict &verdict, std::ostream *out)
{
    const auto text = [](const std::optional<QString> &value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    *out << "{status " << verdict.status.rawValue().toStdString() << ", minimum "
         << text(verdict.minimumVersion) << ", recommended " << text(verdict.recommendedVersion)
         << ", store "
         << text(verdict.storeUrl ? std::optional(verdict.storeUrl->toString()) : std::nullopt)
         << ", error " << text(verdict.error) << '}';
}

namespace {

// A DecodingError is not caught here: the failure test below relies on it reaching the caller.
AppVersionVerdict decoded(const QByteArray &json)
{
    return Decoder::parse(json).value<AppVersionVerdict>();
}

const AppVersionVerdict requiredVerdict {AppUpdateStatus::required, u"2.4.0"_s, u"2.6.1"_s,
                                         QUrl(u"https://pelfin.example/download"_s),
                                         u"Please update to keep syncing."_s};

// The members after code match requiredVerdict one for one, so the two constants have to be
// changed together. The code marks the refusal and has no place in the verdict.
const QByteArray refusalBody = R"({"code": "app_update_required", "status": "update_required",
    "minimumVersion": "2.4.0", "recommendedVersion": "2.6.1",
    "storeUrl": "https://pelfin.example/download", "error": "Please update to keep syncing."})";

TEST(AppVersionVerdictTest, decodesEveryMemberAndNeedsOnlyTheStatus)
{
    EXPECT_EQ(decoded(R"({"status": "update_required", "minimumVersion": "2.4.0",
                          "recommendedVersion": "2.6.1",
                          "storeUrl": "https://pelfin.example/download",
                          "error": "Please update to keep syncing."})"),
              requiredVerdict);
    // A null error decodes like the absent members: both end as nullopt, so a status alone makes a
    // complete verdict.
    EXPECT_EQ(decoded(R"({"status": "up_to_date", "error": null})"),
              (AppVersionVerdict {AppUpdateStatus::upToDate, std::nullopt, std::nullopt,
                                  std::nullopt, std::nullopt}));
}

TEST(AppVersionVerdictTest, anUnknownStatusTextIsUnknownButOnlyTheExactTextsBuildAStatus)
{
    // Decoding is lenient and building is strict: "update_forced" decodes to unknown, so a status
    // text new to the client does not fail the verdict, while fromRawValue gives nothing for it.
    // The text "unknown" is itself a raw value and passes both ways.
    const struct
    {
        QString text;
        AppUpdateStatus decodedStatus;
        std::optional<AppUpdateStatus> builtStatus;
    } cases[] = {
            {u"update_required"_s, AppUpdateStatus::required, AppUpdateStatus::required},
            {u"update_recommended"_s, AppUpdateStatus::recommended, AppUpdateStatus::recommended},
            {u"up_to_date"_s, AppUpdateStatus::upToDate, AppUpdateStatus::upToDate},
            {u"unknown"_s, AppUpdateStatus::unknown, AppUpdateStatus::unknown},
            {u"update_required "_s, AppUpdateStatus::unknown, std::nullopt},
            {u"UP_TO_DATE"_s, AppUpdateStatus::unknown, std::nullopt},
            {u"update_forced"_s, AppUpdateStatus::unknown, std::nullopt},
    };
    for (const auto &[text, decodedStatus, builtStatus] : cases) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray json = "{\"status\": \"" + text.toUtf8() + "\"}";
        EXPECT_EQ(decoded(json).status, decodedStatus);
        EXPECT_EQ(AppUpdateStatus::fromRawValue(text), builtStatus);
    }
}

TEST(AppVersionVerdictTest, aMissingStatusOrAMemberOfTheWrongTypeFailsTheWholeVerdict)
{
    // An absent status is reported at the object that lacks it, hence the root, while a null or
    // mistyped one is reported at its own key. The other members may be absent, but a wrong type
    // or an unusable address in one still fails the whole verdict.
    const struct
    {
        QByteArray json;
        DecodingError::Kind kind;
        QString field;
    } cases[] = {
            {R"({"minimumVersion": "2.4.0"})", DecodingError::Kind::keyNotFound, u"<root>"_s},
            {R"({"status": null})", DecodingError::Kind::valueNotFound, u"status"_s},
            {R"({"status": 1})", DecodingError::Kind::typeMismatch, u"status"_s},
            {R"({"status": "up_to_date", "minimumVersion": 2})", DecodingError::Kind::typeMismatch,
             u"minimumVersion"_s},
            {R"({"status": "up_to_date", "error": false})", DecodingError::Kind::typeMismatch,
             u"error"_s},
            {R"({"status": "up_to_date", "storeUrl": ""})", DecodingError::Kind::dataCorrupted,
             u"storeUrl"_s},
            {R"({"status": "up_to_date", "storeUrl": "https://exa mple.com/"})",
             DecodingError::Kind::dataCorrupted, u"storeUrl"_s},
            {R"(["update_required"])", DecodingError::Kind::typeMismatch, u"<root>"_s},
    };
    for (const auto &[json, kind, field] : cases) {
        SCOPED_TRACE(json.toStdString());
        try {
            decoded(json);
            // Reached when decoding did not throw; without it such a row would pass unnoticed.
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), kind);
            EXPECT_EQ(error.pathText(), field);
        }
    }
}

TEST(AppVersionVerdictTest, onlyA426WithTheUpdateCodeCarriesAVerdict)
{
    // The HTTP status, the exact code text and a decodable verdict must all be there; where one is
    // not, the result is nullopt and no exception. The last row shows that the verdict's own
    // status is not tested: up_to_date comes back too, so having a verdict does not yet mean that
    // an update is required.
    const struct
    {
        const char *name;
        int statusCode;
        std::optional<QByteArray> body;
        std::optional<AppVersionVerdict> verdict;
    } cases[] = {
            {"a correct refusal", 426, refusalBody, requiredVerdict},
            {"the same body under 400", 400, refusalBody, std::nullopt},
            {"the same body under 409", 409, refusalBody, std::nullopt},
            {"no answer", 0, refusalBody, std::nullopt},
            {"no body", 426, std::nullopt, std::nullopt},
            {"an empty body", 426, QByteArray(), std::nullopt},
            {"a body that is not JSON", 426, "<html>Upgrade</html>", std::nullopt},
            {"a JSON array", 426, R"([{"code": "app_update_required"}])", std::nullopt},
            {"another code", 426,
             R"({"code": "app_update_recommended", "status": "update_required"})", std::nullopt},
            {"the code in other capitals", 426,
             R"({"code": "APP_UPDATE_REQUIRED", "status": "update_required"})", std::nullopt},
            {"no code", 426, R"({"status": "update_required"})", std::nullopt},
            {"a code that is not text", 426, R"({"code": 426, "status": "update_required"})",
             std::nullopt},
            {"no status", 426, R"({"code": "app_update_required"})", std::nullopt},
            {"a status that is not text", 426, R"({"code": "app_update_required", "status": true})",
             std::nullopt},
            {"a verdict that is not for an update", 426,
             R"({"code": "app_update_required", "status": "up_to_date"})",
             AppVersionVerdict {AppUpdateStatus::upToDate, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt}},
    };
    for (const auto &[name, statusCode, body, verdict] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AppVersionVerdict::fromRefusal(statusCode, body), verdict);
    }
}

using AppVersionVerdictMessageTest = LanguageTest;

TEST_F(AppVersionVerdictMessageTest,
       theServicesTextWinsEvenWhenEmptyElseTheFallbackInTheChosenLanguage)
{
    const auto withError = [](const std::optional<QString> &error) {
        return AppVersionVerdict {AppUpdateStatus::required, std::nullopt, std::nullopt,
                                  std::nullopt, error};
    };
    const QString english
            = u"This version of Orvanta is no longer supported. Update it to keep going."_s;
    EXPECT_EQ(AppVersionVerdict::unsupportedMessage(), english);
    EXPECT_EQ(withError(std::nullopt).requiredUpdateMessage(), english);
    EXPECT_EQ(withError(u"Update now."_s).requiredUpdateMessage(), u"Update now."_s);
    // An error that is present wins whatever its length: the fallback is for nullopt alone.
    EXPECT_EQ(withError(u""_s).requiredUpdateMessage(), u""_s);

    // From here the fallback follows the new language, but a text sent by the service is shown as
    // it came, English under a Spanish choice.
    storeChoice(u"es"_s);
    EXPECT_EQ(withError(std::nullopt).requiredUpdateMessage(),
              u"Esta versión de Orvanta ya no es compatible. Actualízala para seguir usándola."_s);
    EXPECT_EQ(withError(u"Update now."_s).requiredUpdateMessage(), u"Update now."_s);
}

} // namespace

TEST(AppVersionVerdictUpdateURL,
     DirectDownloadGoesToTheSiteElseTheServicesAddressElseTheDownloadPage)
{
    // The verdict starts with a store address, so the first check shows that the identifier ending
    // in -download outranks it. Without that ending the store address is used, and once it is
    // reset, with no identifier given, the download page is left.
    AppVersionVerdict verdict {
            AppUpdateStatus::required, {}, {}, QUrl(u"https://store.example/app"_s), {}};
    EXPECT_EQ(verdict.updateURL(u"app.pelfin.Pelfin-download"_s).toString(),
              u"https://orvanta.example/"_s);
    EXPECT_EQ(verdict.updateURL(u"app.pelfin.Pelfin"_s), QUrl(u"https://store.example/app"_s));
    verdict.storeUrl.reset();
    EXPECT_EQ(verdict.updateURL(std::nullopt).toString(), u"https://orvanta.example/download/"_s);
}
