// The passes of the main thread's event loop, for tests of work that waits for a pass of its own:
// the passes counted by the waits the loop announces, and events that keep the loop from waiting.
#pragma once

#include "TestSupport/RunTask.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace TestSupport {

// Runs the event loop for `count` passes: the waits it announces.
inline bool runPasses(int count)
{
    int passes = 0;
    const QMetaObject::Connection counting
            = QObject::connect(QAbstractEventDispatcher::instance(),
                               &QAbstractEventDispatcher::aboutToBlock, [&] { ++passes; });
    const bool ran = runUntil([&] { return passes >= count; });
    QObject::disconnect(counting);
    return ran;
}

// An event that posts itself again as it is delivered, `length` times in all, so that the loop has
// one to come until the last, as it has while an answer's pieces or a landing's posted work come
// one after another.
class PostedChain : public QObject
{
public:
    explicit PostedChain(int length)
        : m_remaining(length)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    int remaining() const { return m_remaining; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (--m_remaining > 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    int m_remaining;
};

} // namespace TestSupport
