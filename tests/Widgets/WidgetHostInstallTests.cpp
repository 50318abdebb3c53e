// The installed tree as a session finds it at log-in: the widget host's autostart entry in the
// folder sessions read for the prefix, starting the host installed beside it.
#include "TestSupport/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WidgetHostInstallTestsFile {

// This program's build tree: it lives in <build>/tests/Widgets.
QString buildTree()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../.."_s);
}

// Installs the autostart entry alone, as `cmake --install` would with everything else; gives
// what cmake printed when it failed, else nothing.
QString installAutostart(const QString &prefix, const QString &destDir)
{
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DESTDIR"_s);
    if (!destDir.isEmpty())
        environment.insert(u"DESTDIR"_s, destDir);
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStandardPaths::findExecutable(u"cmake"_s),
                  {u"--install"_s, buildTree(), u"--component"_s, u"widget-autostart"_s,
                   u"--prefix"_s, prefix});
    const bool ended = TestSupport::runUntil(
            [&] { return install.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    const QString output = QString::fromLocal8Bit(install.readAll());
    if (!ended || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return output.isEmpty() ? u"cmake --install did not finish"_s : output;
    return {};
}

TEST(WidgetHostInstallTests, TheAutostartEntryGoesWhereSessionsReadItForThePrefix)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"cmake"_s).isEmpty());
    QTemporaryDir staging;
    ASSERT_TRUE(staging.isValid());
    const QString privateTree = staging.filePath(u"tree"_s);
    const struct
    {
        const char *name;
        QString prefix;
        bool staged; // through DESTDIR, as a package is built
        QString entry; // under DESTDIR when staged
        QString host;
    } cases[] = {
            {"a package's /usr prefix", u"/usr"_s, true,
             u"/etc/xdg/autostart/app.pelfin.Pelfin.WidgetHost.desktop"_s,
             u"/usr/bin/pelfin-widget-host"_s},
            // GNUInstallDirs would give /usr/local/etc/xdg, which no session reads.
            {"a local build's /usr/local prefix", u"/usr/local"_s, true,
             u"/etc/xdg/autostart/app.pelfin.Pelfin.WidgetHost.desktop"_s,
             u"/usr/local/bin/pelfin-widget-host"_s},
            {"a private tree, whose owner adds its etc/xdg to XDG_CONFIG_DIRS", privateTree, false,
             privateTree + u"/etc/xdg/autostart/app.pelfin.Pelfin.WidgetHost.desktop"_s,
             privateTree + u"/bin/pelfin-widget-host"_s},
    };
    int run = 0;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const QString destDir = test.staged ? staging.filePath(u"root-%1"_s.arg(++run)) : QString();
        const QString failure = installAutostart(test.prefix, destDir);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        QFile entry(destDir + test.entry);
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        EXPECT_TRUE(lines.contains(u"Exec="_s + test.host))
                << "at log-in the host starts by its full path, without the gallery";
        EXPECT_TRUE(lines.contains(u"TryExec="_s + test.host));
        EXPECT_TRUE(lines.contains(u"Type=Application"_s));
    }
}

} // namespace WidgetHostInstallTestsFile
