// An unattended walk through the whole application, with which a development build started as
// "-uiTestSessionWalk EMAIL:PASSWORD[,EMAIL:PASSWORD...]" runs itself, so that a run under the
// sanitizers reaches every screen without anyone at the keyboard, as each of those users in turn on
// one computer. For each it signs in with the sign-in form's own logic, passes the onboarding as a
// user who skips it does, waits for the home's first load (which checks the user in and so earns
// XP) and reloads the home, whose profile then tells of a level the check-in reached, if it reached
// one; it opens every sidebar entry (reloading each), the new-budget sheet, the notifications, a
// budget's detail, the inspector on a shared budget's purchase, the places the widgets' links and
// the challenges link lead to, the inspector on a transaction, and every tab of the settings
// window; then it signs out as the settings' Sign Out does, the inspector still showing the
// transaction. After the last user it quits. Every sheet that comes
// up on the way is left as a user leaves it, by the control it shows for that: the close bar's
// button, or the one a sheet that closes itself declares (its Continue, Done, Cancel), clicked once
// the window has drawn it.
//
// Each step is written to standard output as "session-walk: <step>" when it begins, and
// "session-walk: done" before the quit, so whoever started the run can follow it and tell where it
// stopped; each user's turn begins with "session-walk: user <email>". At every screen and sheet it
// stops at, the walk also writes what the accessibility tree of its windows reads there, each text
// once, as "session-walk: reads <text>" (a line break read as a space), so that the run can be
// searched for what one user's screens showed of another. A step that cannot be done ends the
// application with status 1 after "session-walk: failed: <why>"; a sheet that shows no way out,
// or stays up after its way out was pressed, is such a step once it has stood still for a while. A
// release build never sees the switch: the argument filter drops it like every other
// interface-test switch.
#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <functional>

class ArgumentDomain;
class QQuickItem;

class SessionWalk : public QObject
{
    Q_OBJECT

public:
    struct Credentials
    {
        QString email;
        QString password;
    };

    // The windows the walk watches: the main window, and the settings window while one exists.
    struct Windows
    {
        QQuickWindow *main = nullptr;
        std::function<QQuickWindow *()> settings;
    };

    // The sign-ins the switch names, in their order; none without the switch, or when one of them
    // is no "EMAIL:PASSWORD".
    static QList<Credentials> requested(const ArgumentDomain &arguments);

    // Starts the walk once the event loop runs; it lives as long as `parent`.
    static void start(QList<Credentials> users, Windows windows, QObject *parent);

Q_SIGNALS:
    // Anything the walk's waits look at may have changed.
    void stateMayHaveChanged();

private:
    SessionWalk(QList<Credentials> users, Windows windows, QObject *parent);

    QCoro::Task<> run();
    QCoro::Task<> walkAs(const Credentials &user);
    QCoro::Task<> signIn(const Credentials &user);
    QCoro::Task<> passOnboarding();
    QCoro::Task<> passLevelUp();
    QCoro::Task<> walkSections();
    QCoro::Task<> walkDetails();
    QCoro::Task<> inspectATransaction();
    QCoro::Task<> openABudget();
    QCoro::Task<> inspectASharedPurchase();
    QCoro::Task<> openTheNotifications();
    QCoro::Task<> walkLinks();
    QCoro::Task<> walkSettings();
    QCoro::Task<> signOut();

    // The first control of one of those names that the main window shows within its bounds, in
    // the order of its item tree; null for none.
    QQuickItem *firstShown(const QStringList &objectNames) const;
    // Clicks it once the walk has settled and it has come; false when none came in a moment.
    QCoro::Task<bool> clickFirstShown(const QStringList &objectNames);
    // Writes what the accessibility tree of the main window, and of the settings window while it
    // is open, reads now.
    void recordReads(const QString &place);

    // Whether a loader in the window is still building its screen; each such loader wakes the
    // walk once it is done.
    bool isLoading(QQuickWindow *window);
    // Waits until no loader is building a screen and no screen is reloading.
    QCoro::Task<> settle();
    // Closes the main window's sheets, top-most first, each by its own way out.
    QCoro::Task<> closeSheets();
    QCoro::Task<> closeTopmostSheet();
    // The top-most sheet of the main window, what it is called, and the control that closes it
    // when it shows one that can be pressed; null for none.
    QQuickItem *topmostSheet() const;
    QString topmostSheetName() const;
    QQuickItem *topmostWayOut() const;
    // The top-most sheet's way out once the window has drawn it, when its layout has put it in
    // its place; null when none has come within the walk's patience, or when the window holds
    // fewer sheets than `depth` by then.
    QCoro::Task<QQuickItem *> drawnWayOut(int depth);
    void watchFrames(QQuickWindow *window);
    static void announce(const QString &step);
    static void fail(const QString &reason);

    QList<Credentials> m_users;
    Windows m_windows;
    // Gone with the window a sign-out lets go.
    QPointer<QQuickWindow> m_watchedSettings;
    quint64 m_mainFramesDrawn = 0;
};
