/*
 * Checks which page an update verdict sends the user to, with a recording function in place of the
 * desktop's URL opener. The tests build a verdict, hand it to startAppUpdate or openDownloadPage
 * with an Updater over that function, and read back the opened URLs. The BuildInfo page is the
 * expected target when the verdict has no link or has one that is refused.
 */
#include "Services/Updater.h"

#include "Platform/BuildInfo.h"
#include "TestSupport/WarningCapture.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The length is passed with the pointer, so the conversion does not depend on a terminating zero.
const QUrl downloadPage(QString::fromUtf8(BuildInfo::downloadPageURL.data(),
                                          qsizetype(BuildInfo::downloadPageURL.size())));

AppVersionVerdict requiredWithLink(std::optional<QUrl> storeUrl)
{
    return {AppUpdateStatus::required, u"2.0"_s, u"2.0"_s, std::move(storeUrl), {}};
}

struct RecordingDesktop
{
    // The function keeps a pointer to this object, so the desktop must outlive the Updater built
    // on it.
    Updater::OpenURL opener()
    {
        return [this](const QUrl &url) {
            opened.append(url);
            return opens;
        };
    }

    QList<QUrl> opened;
    bool opens = true;
};

} // namespace

TEST(Updater, OpensOnlyHttpsPagesAndTheDownloadPageInPlaceOfAnyOtherLink)
{
    const struct
    {
        const char *name;
        std::optional<QUrl> storeUrl;
        QUrl opened;
        // Refused means that a warning is logged. A missing link falls back to the same page
        // without one.
        bool refused;
    } cases[] = {
            {"the service's https page", QUrl(u"https://orvanta.example/get/linux"_s),
             QUrl(u"https://orvanta.example/get/linux"_s), false},
            {"no link from the service", std::nullopt, downloadPage, false},
            {"plain http", QUrl(u"http://orvanta.example/download/"_s), downloadPage, true},
            {"the application's own scheme", QUrl(u"lumbry://budgets"_s), downloadPage, true},
            {"https without a host", QUrl(u"https:download"_s), downloadPage, true},
            {"a local file", QUrl(u"file:///tmp/orvanta.deb"_s), downloadPage, true},
    };
    ASSERT_EQ(downloadPage.scheme(), u"https"_s);
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RecordingDesktop desktop;
        const Updater updater(desktop.opener());
        TestSupport::WarningCapture warnings;
        EXPECT_FALSE(startAppUpdate(requiredWithLink(testCase.storeUrl), updater))
                << "no build updates through another store application";
        EXPECT_EQ(desktop.opened, QList<QUrl> {testCase.opened});
        EXPECT_EQ(warnings.all().find("only https") != std::string::npos, testCase.refused)
                << warnings.all();
    }
}

TEST(Updater, TheApplicationNeverChecksForUpdatesItself)
{
    RecordingDesktop desktop;
    desktop.opens = false;
    const Updater updater(desktop.opener());
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_FALSE(updater.openDownloadPage(requiredWithLink(std::nullopt)))
            << "the desktop could not open it";
    EXPECT_FALSE(startAppUpdate(requiredWithLink(std::nullopt), updater));
    // One open for each of the two calls: a failed open is recorded as well and is not retried.
    EXPECT_EQ(desktop.opened.size(), 2);
}
