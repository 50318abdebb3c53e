// Objects that QML gets from C++ calls, kept C++'s: QML's garbage collector would otherwise
// delete an object that no QML item parents.
#pragma once

#include <QJSEngine>

// Marks `object` as owned by C++ for every QML engine; gives it back.
template<typename Object> Object *keptByCpp(Object *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
