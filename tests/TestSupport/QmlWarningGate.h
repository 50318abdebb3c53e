// Fails the running test on any warning or error the QML engine or Qt Quick prints while the gate
// stands (QmlFaults): a TypeError, an "of null", a binding or polish loop, a layout's complaint, a
// context warning or a component that could not be made is a fault of the view, even when the
// test's own checks pass. Every message still reaches the log. Every test that builds a QML engine
// makes a gate before it, to hear the engine's last words too.
#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <utility>

namespace TestSupport {

class QmlWarningGate
{
public:
    QmlWarningGate();
    // Reports what was caught and not yet reported.
    ~QmlWarningGate();
    QmlWarningGate(const QmlWarningGate &) = delete;
    QmlWarningGate &operator=(const QmlWarningGate &) = delete;

    // Takes messages that hold `fragment` as the test's own doing (a view refusing bad input
    // says so), and fails the test at the next report unless one of them came.
    void expect(const QString &fragment);

    // Fails the running test with every QML fault caught since the last report and every
    // expected message that did not come, then forgets them.
    void report();

    // Whether a message is one of the QML engine's or Qt Quick's complaints that fail a test: a
    // warning or worse that QmlFaults takes for a fault.
    static bool isFault(QtMsgType type, const char *category, const QString &message);

private:
    // Called with the lock held.
    void take(const QString &message);
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline std::mutex s_mutex;
    static inline QmlWarningGate *s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_faults;
    // The expected fragments, each with whether it came.
    QList<std::pair<QString, bool>> m_expected;
    QmlWarningGate *m_outer;
};

} // namespace TestSupport
