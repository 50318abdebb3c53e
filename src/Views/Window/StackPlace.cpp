/*
 * Walks an object's class chain for StackView's class name and, where it is found, asks the QML
 * engine for what that class attaches to the item.
 */
#include "Views/Window/StackPlace.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

const QMetaObject *stackViewClass(const QObject *object)
{
    // Starting at the object's own class, the walk also finds types derived from StackView.
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), "QQuickStackView") == 0)
            return type;
    }
    return nullptr;
}

} // namespace

QObject *StackPlace::of(QQuickItem *item, const QObject *stack)
{
    const QMetaObject *stackView = stack ? stackViewClass(stack) : nullptr;
    if (!item || !stackView)
        return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, stackView), true);
}
