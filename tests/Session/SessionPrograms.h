// What the session tests run the built programs in and read them by: a desktop session of their
// own, a program's run with its output, and whether a run ended cleanly. In the sanitized build
// this is where the sanitizers watch the programs themselves rather than the code under test: any
// report, a crash, a QML warning or a run that never ends fails it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SessionPrograms {

// The application's environment: the desktop's, without the leak check at exit. Qt Quick 6.4 keeps
// the software renderer's textures of the sign-in screen's pictures (QSGRenderContext's textures
// made for each QQuickImage's texture factory) to the end of the process: every allocation of
// them is Qt's, and they are freed, if at all, only by Qt's own teardown. Every other report of
// the sanitizers still fails the run, and the widget host keeps its leak check.
QProcessEnvironment withoutLeakCheck(QProcessEnvironment environment);

// A home of its own with a private session bus and an unlocked keyring, where the application
// keeps its session and the widget credential: nothing of the user's own is read or touched.
class DesktopSession
{
public:
    DesktopSession();
    ~DesktopSession();

    // Empty on success, else what went wrong.
    QString start();

    const QProcessEnvironment &environment() const { return m_environment; }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcessEnvironment m_environment;
};

// A program of the build, its output and error output read as one.
class ProgramRun
{
public:
    ProgramRun(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment);
    ~ProgramRun();

    // Reads until the output holds the text; false when the program ended or the deadline passed
    // first.
    bool waitForOutput(QByteArrayView text, QDeadlineTimer deadline);
    // Reads until the program ends; false when the deadline passed first.
    bool waitForExit(QDeadlineTimer deadline);
    bool exitedCleanly() const;

    const QByteArray &output() const { return m_output; }

private:
    const QByteArray &takeOutput();

    QProcess m_process;
    QByteArray m_output;
};

// A run's failure with everything it printed, to find the report in.
::testing::AssertionResult ranCleanly(const QString &what, ProgramRun &run,
                                      QDeadlineTimer deadline);

} // namespace SessionPrograms
