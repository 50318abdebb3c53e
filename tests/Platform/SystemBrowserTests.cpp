/*
 * Checks which links a SystemBrowser passes on to the desktop and which it turns down, with
 * handlers from DesktopUrlHandlers receiving the links in place of real applications. The tests
 * build their surroundings first, then make one call, and compare its result with the links the
 * handlers received, mostly with the logged warnings too. For mail and local files they also write
 * association files into a temporary directory, whose config and data folders are given to the
 * constructor. Those files must be complete before the call that reads them.
 */
#include "Platform/SystemBrowser.h"

#include "TestSupport/DesktopUrlHandlers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
        // The schemes to be turned down have handlers as well, so that a link passed on by mistake
        // would turn up in handlers.opened.
        TestSupport::DesktopUrlHandlers handlers(
                {u"https"_s, u"http"_s, u"file"_s, u"mailto"_s, u"lumbry"_s, u"javascript"_s});
        const TestSupport::WarningCapture warnings;
        const QUrl link(QString::fromLatin1(c.link));

        EXPECT_EQ(SystemBrowser().openInBrowser(link), c.opens);

        // The link must arrive once and unchanged. QUrl puts the scheme in lower case when it
        // parses, so the HTTPS: row compares equal on both sides.
        EXPECT_EQ(handlers.opened, c.opens ? QList {link} : QList<QUrl> {});
        // Both values must agree: a page that opens logs nothing, and a link that does not open
        // logs at least one warning.
        EXPECT_EQ(warnings.messages().isEmpty(), c.opens) << warnings.all();
    }
}

TEST(SystemBrowserTest, HandsOnlyMailtoMessagesToAMailApplicationTheDesktopNames)
{
    const QUrl message(u"mailto:?subject=Join%20me&body=Code%3A%20ABC"_s);
    // An application is named under a heading, as a scheme key followed by desktop entries
    // separated by semicolons. The rows for a web page and a file use this valid entry too, so it
    // is the address alone that stops them.
    const QByteArray mailCache = "[MIME Cache]\nx-scheme-handler/mailto=mail.desktop;\n";
    const struct
    {
        const char *name;
        QUrl link;
        // An association file under the test's XDG directories, and what it holds.
        const char *file;
        // In the row of a megabyte, a valid default comes first and 1024 * 1024 bytes of x follow
        // it. The row still expects nothing to open, so a good entry near the start is not enough
        // in a file of that size.
        QByteArray associations;
        bool opens;
        // Says it refused the address.
        bool refuses;
    } cases[] = {
            {"an application in the cache", message, "data/applications/mimeinfo.cache", mailCache,
             true, false},
            {"the user's default", message, "config/mimeapps.list",
             "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n", true, false},
            {"an association added by the system", message, "data/applications/mimeapps.list",
             "[Added Associations]\nx-scheme-handler/mailto=mail.desktop;other.desktop;\n", true,
             false},
            {"no mail application", message, "data/applications/mimeinfo.cache",
             "[MIME Cache]\nx-scheme-handler/https=browser.desktop;\n", false, false},
            {"an association naming none", message, "config/mimeapps.list",
             "[Default Applications]\nx-scheme-handler/mailto=\n", false, false},
            {"mail named under another heading", message, "config/mimeapps.list",
             "[Removed Associations]\nx-scheme-handler/mailto=mail.desktop\n", false, false},
            {"the default past a megabyte of one line", message, "config/mimeapps.list",
             "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n"
                     + QByteArray(1024 * 1024, 'x'),
             false, false},
            {"a web page", QUrl(u"https://orvanta.example/terms"_s),
             "data/applications/mimeinfo.cache", mailCache, false, true},
            {"a file", QUrl(u"file:///etc/passwd"_s), "data/applications/mimeinfo.cache", mailCache,
             false, true},
            {"nothing", QUrl(), "data/applications/mimeinfo.cache", mailCache, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each row keeps the association file of one row from answering for
        // the next.
        const QTemporaryDir xdg;
        ASSERT_TRUE(xdg.isValid());
        const QString path = xdg.filePath(QString::fromLatin1(c.file));
        // QFile does not make missing folders, so opening the file would fail without this.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.associations);
        // QFile buffers what is written. Closing puts it on disk before the browser looks for it.
        file.close();
        TestSupport::DesktopUrlHandlers handlers({u"mailto"_s, u"https"_s, u"file"_s});
        const TestSupport::WarningCapture warnings;

        SystemBrowser browser({xdg.filePath(u"config"_s)}, {xdg.filePath(u"data"_s)});
        EXPECT_EQ(browser.openInMailApplication(c.link), c.opens);

        EXPECT_EQ(handlers.opened, c.opens ? QList {c.link} : QList<QUrl> {});
        // False alone has two meanings: the address was refused, or no application was found. The
        // text of the warning tells them apart, so "no mail application" must fail without it and
        // "a web page" must fail with it.
        EXPECT_EQ(QString::fromStdString(warnings.all()).contains(u"only mailto: goes there"_s),
                  c.refuses)
                << warnings.all();
    }
}

// Opening a pipe for reading waits for a writer: one left in an association file's place would
// hold the application for ever. It names nothing, and the files after it are read.
TEST(SystemBrowserTest, APipeInAnAssociationFilesPlaceIsPassedOver)
{
    const QTemporaryDir xdg;
    ASSERT_TRUE(xdg.isValid());
    ASSERT_TRUE(QDir().mkpath(xdg.filePath(u"config"_s)));
    // Mode 0600 lets the owner read the pipe, so it is not passed over for lack of permission.
    ASSERT_EQ(mkfifo(QFile::encodeName(xdg.filePath(u"config/mimeapps.list"_s)).constData(), 0600),
              0);
    const QString cache = xdg.filePath(u"data/applications/mimeinfo.cache"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cache).path()));
    QFile file(cache);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is the one place that names a mail application, so the call can succeed only if the
    // search went on past the pipe.
    file.write("[MIME Cache]\nx-scheme-handler/mailto=mail.desktop;\n");
    file.close();
    TestSupport::DesktopUrlHandlers handlers({u"mailto"_s});

    const QUrl message(u"mailto:someone@orvanta.example"_s);
    SystemBrowser browser({xdg.filePath(u"config"_s)}, {xdg.filePath(u"data"_s)});
    EXPECT_TRUE(browser.openInMailApplication(message));
    EXPECT_EQ(handlers.opened, QList {message});
}

TEST(SystemBrowserTest, HandsALocalFileOnlyToAnApplicationTheDesktopNamesForItsType)
{
    const struct
    {
        const char *name;
        // The file handed over, in the test's folder; "https:" a web address instead.
        const char *file;
        // An association file under the test's XDG directories, and what it holds.
        const char *associations;
        // The text written to the file at the path in associations. The rows for text/x-csv and
        // text/plain name the type of statement.csv by an alias and by its parent type.
        QByteArray entries;
        bool opens;
        // Says it refused the address.
        bool refuses;
    } cases[] = {
            {"an application for its type", "statement.csv", "data/applications/mimeinfo.cache",
             "[MIME Cache]\ntext/csv=calc.desktop;\n", true, false},
            {"the user's default for another name of its type", "statement.csv",
             "config/mimeapps.list", "[Default Applications]\ntext/x-csv=calc.desktop\n", true,
             false},
            {"an application for a type it belongs to", "statement.csv", "config/mimeapps.list",
             "[Added Associations]\ntext/plain=editor.desktop;\n", true, false},
            {"applications for other types only", "statement.csv",
             "data/applications/mimeinfo.cache",
             "[MIME Cache]\nimage/png=viewer.desktop;\nx-scheme-handler/mailto=mail.desktop;\n",
             false, false},
            {"a file that is not there", "gone.csv", "data/applications/mimeinfo.cache",
             "[MIME Cache]\ntext/csv=calc.desktop;\n", false, false},
            {"a web address", "https:", "data/applications/mimeinfo.cache",
             "[MIME Cache]\ntext/csv=calc.desktop;\n", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir xdg;
        ASSERT_TRUE(xdg.isValid());
        const QString path = xdg.filePath(QString::fromLatin1(c.associations));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile associations(path);
        ASSERT_TRUE(associations.open(QIODevice::WriteOnly));
        associations.write(c.entries);
        associations.close();
        // Written for the row of gone.csv too, where the folder then holds a CSV file but not the
        // one asked for.
        QFile exported(xdg.filePath(u"statement.csv"_s));
        ASSERT_TRUE(exported.open(QIODevice::WriteOnly));
        exported.write("date,amount\n2025-03-18,-42.10\n");
        exported.close();
        // qstrcmp gives 0 for equal strings. The web address also ends in statement.csv and the
        // row has an application for text/csv, so its scheme is what must stop it.
        const QUrl file = qstrcmp(c.file, "https:") == 0
                ? QUrl(u"https://orvanta.example/statement.csv"_s)
                : QUrl::fromLocalFile(xdg.filePath(QString::fromLatin1(c.file)));
        TestSupport::DesktopUrlHandlers handlers({u"file"_s, u"https"_s});
        const TestSupport::WarningCapture warnings;

        SystemBrowser desktop({xdg.filePath(u"config"_s)}, {xdg.filePath(u"data"_s)});
        EXPECT_EQ(desktop.openFile(file), c.opens);

        EXPECT_EQ(handlers.opened, c.opens ? QList {file} : QList<QUrl> {});
        // A missing file and a type without an application also give false, but must not be
        // reported as a refused address.
        EXPECT_EQ(QString::fromStdString(warnings.all()).contains(u"only local files"_s), c.refuses)
                << warnings.all();
    }
}

} // namespace
