/*
 * Hands work to the thread that the application object lives on. runOnMainThread() may run the
 * work before it returns or only queue it, so callers must cope with both; postToMainThread()
 * queues whenever an application object exists.
 */
#include "Platform/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool isOnMainThread()
{
    const auto *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void runOnMainThread(std::function<void()> work)
{
    if (isOnMainThread())
        work();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                  Qt::QueuedConnection);
}

void postToMainThread(std::function<void()> work)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
    else
        work();
}
