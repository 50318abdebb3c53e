/*
 * Puts one message handler in the process while gates stand and hands each fault to the innermost
 * gate, which keeps it until its next report. The static state is shared under one mutex, and
 * gates must end in the reverse order of their making.
 */
#include "TestSupport/QmlWarningGate.h"

#include "TestSupport/QmlFaults.h"

#include <gtest/gtest.h>

namespace TestSupport {

QmlWarningGate::QmlWarningGate()
{
    const std::lock_guard guard(s_mutex);
    m_outer = s_active;
    s_active = this;
    // A gate inside another (a test with two harnesses) shares the outer gate's handler.
    if (!m_outer)
        s_previous = qInstallMessageHandler(&QmlWarningGate::handle);
}

QmlWarningGate::~QmlWarningGate()
{
    // Before the lock is taken, since report locks the same non-recursive mutex.
    report();
    const std::lock_guard guard(s_mutex);
    s_active = m_outer;
    if (!m_outer)
        qInstallMessageHandler(s_previous);
}

void QmlWarningGate::expect(const QString &fragment)
{
    const std::lock_guard guard(s_mutex);
    m_expected.append({fragment, false});
}

void QmlWarningGate::report()
{
    QStringList faults;
    QList<std::pair<QString, bool>> expected;
    {
        const std::lock_guard guard(s_mutex);
        // Taken out under the lock and reported after it, so that a message printed meanwhile can
        // enter the handler without deadlock.
        faults.swap(m_faults);
        expected.swap(m_expected);
    }
    if (!faults.isEmpty()) {
        ADD_FAILURE() << "QML printed " << faults.size() << " warning(s) while the test ran:\n"
                      << faults.join(u'\n').toStdString();
    }
    for (const auto &[fragment, came] : std::as_const(expected)) {
        if (!came)
            ADD_FAILURE() << "QML never printed the expected \"" << fragment.toStdString() << '"';
    }
}

bool QmlWarningGate::isFault(QtMsgType type, const char *category, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    return QmlFaults::isFault(
            QmlFaults::printedLine(QLatin1StringView(category ? category : ""), message));
}

void QmlWarningGate::take(const QString &message)
{
    // The first fragment that matches takes the message: with "null" and then "of null" expected,
    // a message holding "of null" marks only "null" as come.
    for (auto &[fragment, came] : m_expected) {
        if (message.contains(fragment)) {
            came = true;
            return;
        }
    }
    m_faults.append(message);
}

void QmlWarningGate::handle(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard guard(s_mutex);
        // Copied so that the previous handler runs without the lock and may print messages itself.
        previous = s_previous;
        if (s_active && isFault(type, context.category, message))
            s_active->take(message);
    }
    if (previous)
        previous(type, context, message);
}

} // namespace TestSupport
