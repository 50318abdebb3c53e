#include "Views/AttachedScreenReader.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace TestSupport {

namespace {

int attachedReaders = 0;

// What the desktop's bridge and a reader ask of an object they hear about.
void read(QAccessibleInterface *node)
{
    if (!node || !node->isValid())
        return;
    node->role();
    node->state();
    node->text(QAccessible::Name);
    node->text(QAccessible::Description);
    node->rect();
}

// The object the event is about, where it stands among its parent's children, and its children:
// what a reader asks next to say where the focus went or what appeared.
void hear(QAccessibleEvent *event)
{
    // The object is gone by now; a reader only forgets it.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface *node = event->accessibleInterface();
    if (!node || !node->isValid())
        return;
    read(node);
    if (QAccessibleInterface *parent = node->parent()) {
        read(parent);
        parent->indexOfChild(node);
    }
    for (int index = 0; index < node->childCount(); ++index)
        read(node->child(index));
}

QPlatformAccessibility *platformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

} // namespace

AttachedScreenReader::AttachedScreenReader()
{
    if (attachedReaders++ > 0)
        return;
    QAccessible::installUpdateHandler(&hear);
    platformAccessibility()->setActive(true);
}

AttachedScreenReader::~AttachedScreenReader()
{
    if (--attachedReaders > 0)
        return;
    platformAccessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

} // namespace TestSupport
