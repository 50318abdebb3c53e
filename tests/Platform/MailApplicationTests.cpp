#include "Platform/MailApplication.h"

#include "TestSupport/DesktopUrlHandlers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MailApplicationTest, asksForTheMailHandlerWithoutAnAddressOrMessage)
{
    TestSupport::DesktopUrlHandlers handler({u"mailto"_s});
    openMailApplication();
    EXPECT_EQ(handler.opened, QList<QUrl> {QUrl(u"mailto:"_s)});
}

} // namespace
