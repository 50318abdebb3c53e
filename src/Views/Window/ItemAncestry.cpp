/*
 * Walks from an item up through its visual parents until a test holds. Both public methods are
 * this one walk with a different test: a QML function, or a comparison with a given item.
 */
#include "Views/Window/ItemAncestry.h"

#include <QJSEngine>
#include <QQuickItem>

#include <functional>

namespace {

QQuickItem *nearestWhere(QQuickItem *item, const std::function<bool(QQuickItem *)> &test)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (test(at))
            return at;
    }
    return nullptr;
}

} // namespace

QQuickItem *ItemAncestry::nearest(QQuickItem *item, const QJSValue &test) const
{
    // The engine wraps each item as a script value for the call; without one the answer is null.
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !test.isCallable())
        return nullptr;
    return nearestWhere(
            item, [&](QQuickItem *at) { return test.call({engine->toScriptValue(at)}).toBool(); });
}

bool ItemAncestry::encloses(QQuickItem *outer, QQuickItem *item) const
{
    return outer && nearestWhere(item, [outer](QQuickItem *at) { return at == outer; });
}
