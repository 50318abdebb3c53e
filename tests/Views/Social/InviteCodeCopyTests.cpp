/*
 * Checks that copying an invite code fills the clipboard and raises a copied flag, which a timer
 * lowers again.
 */
#include "Views/Social/InviteCodeCopy.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runUntil;

namespace {

TEST(InviteCodeCopyTest, aCopyPutsTheCodeOnTheClipboardAndReadsCopiedUntilItsResetEnds)
{
    // Other text goes on the clipboard first, so the check below cannot pass on something left
    // there earlier.
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    InviteCodeCopy copy;
    copy.setResetAfter(10ms);
    copy.copy(u"AB12 CD3"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"AB12 CD3"_s);
    EXPECT_TRUE(copy.copied());
    EXPECT_TRUE(runUntil([&] { return !copy.copied(); }));
}

TEST(InviteCodeCopyTest, aSecondCopyDoesNotPutOffTheFirstCopysReset)
{
    InviteCodeCopy copy;
    copy.setResetAfter(10ms);
    copy.copy(u"FIRST123"_s);
    // If the second copy restarted the wait, the flag would stay up for an hour and runUntil would
    // give up.
    copy.setResetAfter(1h);
    copy.copy(u"SECOND12"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"SECOND12"_s);
    EXPECT_TRUE(runUntil([&] { return !copy.copied(); }));
}

} // namespace
