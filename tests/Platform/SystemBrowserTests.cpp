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

} // namespace
