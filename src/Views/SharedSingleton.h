// QML singletons over the application's shared instances, and objects that views get from C++
// calls: both stay C++'s, where QML's garbage collector would otherwise delete an object that no
// QML item parents.
#pragma once

#include <QJSEngine>

#include <memory>

// Marks `object` as owned by C++ for every QML engine; gives it back.
template<typename Object> Object *keptByCpp(Object *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// What a QML singleton's create() returns for a type with one shared instance, whether shared()
// hands out a plain or a shared pointer: that instance, which the engine never deletes.
template<typename Object> Object *sharedSingleton()
{
    return keptByCpp(std::to_address(Object::shared()));
}
