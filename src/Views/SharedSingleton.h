// QML singletons over the application's shared instances, which stay C++'s like every object
// views get from C++ calls (keptByCpp).
#pragma once

#include "ViewModels/CppOwnership.h"

#include <memory>

// What a QML singleton's create() returns for a type with one shared instance: that instance,
// which the engine never deletes.
template<typename Object> Object *sharedSingleton()
{
    return keptByCpp(Object::shared().get());
}
