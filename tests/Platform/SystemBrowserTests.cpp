#include "Platform/SystemBrowser.h"

#include "TestSupport/DesktopUrlHandlers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SystemBrowserTest, OpensOnlyHttpsPagesAndWarnsOfAnythingElse)
{
    const struct
    {
        const char *link;
        bool opens;
    } cases[] = {
            {"https://orvanta.example/terms", true},
            {"HTTPS://orvanta.example/privacy?x=1", true},
            {"http://orvanta.example/terms", false},
            {"https:///no-host", false},
            {"file:///etc/passwd", false},
            {"mailto:help@orvanta.example", false},
            {"lumbry://budgets", false},
            {"javascript:alert(1)", false},
            {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        TestSupport::DesktopUrlHandlers handlers({u"https"_s, u"http"_s, u"file"_s, u"mailto"_s,
                                                  u"lumbry"_s, u"javascript"_s});
        const TestSupport::WarningCapture warnings;
        const QUrl link(QString::fromLatin1(c.link));

        EXPECT_EQ(SystemBrowser().openInBrowser(link), c.opens);

        EXPECT_EQ(handlers.opened, c.opens ? QList {link} : QList<QUrl> {});
        EXPECT_EQ(warnings.messages().isEmpty(), c.opens) << warnings.all();
    }
}

TEST(SystemBrowserTest, HandsOnlyMailtoMessagesToTheMailApplicationAndSaysWhenNoneTookIt)
{
    const QUrl message(u"mailto:?subject=Join%20me&body=Code%3A%20ABC"_s);
    const struct
    {
        const char *name;
        QUrl link;
        // The desktop has an application for mail.
        bool hasMail;
        bool opens;
        // Says it refused the address (the test platform adds a warning of its own when it
        // has nothing to open with).
        bool refuses;
    } cases[] = {
            {"a message", message, true, true, false},
            {"a message without a mail application", message, false, false, false},
            {"a web page", QUrl(u"https://orvanta.example/terms"_s), true, false, true},
            {"a file", QUrl(u"file:///etc/passwd"_s), true, false, true},
            {"nothing", QUrl(), true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The test platform opens nothing by itself: without a handler, no application took it.
        TestSupport::DesktopUrlHandlers handlers(
                c.hasMail ? QStringList {u"mailto"_s, u"https"_s, u"file"_s} : QStringList {});
        const TestSupport::WarningCapture warnings;

        EXPECT_EQ(SystemBrowser().openInMailApplication(c.link), c.opens);

        EXPECT_EQ(handlers.opened, c.opens ? QList {c.link} : QList<QUrl> {});
        EXPECT_EQ(QString::fromStdString(warnings.all()).contains(u"only mailto: goes there"_s),
                  c.refuses)
                << warnings.all();
    }
}

} // namespace
