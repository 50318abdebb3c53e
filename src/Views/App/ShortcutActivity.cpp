#include "ShortcutActivity.h"

#include <QCoreApplication>
#include <QEvent>

ShortcutActivity::ShortcutActivity(QObject *parent)
    : QObject(parent)
{
    // Every shortcut reaches its receiver as a shortcut event sent through the application, so
    // the application's filter sees each one first, whoever declared it.
    QCoreApplication::instance()->installEventFilter(this);
}

ShortcutActivity::~ShortcutActivity()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ShortcutActivity::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        QMetaObject::invokeMethod(this, &ShortcutActivity::activated, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
