// What a screen that QML creates works over. QML makes a screen with no arguments, so the screen
// takes its dependencies from here: the application's composition installs the standard wiring
// of every such screen at start-up, over the shared instances it made, and a test installs its
// own in its place. The wiring is asked when a screen is made, never before, so a screen made
// after a test put a client or a store in place works over that one.
//
// A screen made while no wiring is installed stops the program, naming the screen, as a shared
// instance asked for before one was installed does: a start-up or a test that forgot it fails at
// once and where it forgot it.
//
// Main thread only, as the screens are.
#pragma once

#include <QtGlobal>

#include <functional>
#include <typeinfo>
#include <utility>

template<typename Screen> class ScreenWiring
{
public:
    using Dependencies = typename Screen::Dependencies;
    using Make = std::function<Dependencies()>;

    // None uninstalls: the next screen made refuses.
    static void install(Make make) { installed() = std::move(make); }

    static Dependencies dependencies()
    {
        const Make &make = installed();
        if (!make)
            qFatal("%s was made before its wiring was installed", name());
        return make();
    }

private:
    // What a screen's helper without a meta-object is, as the compiler names it.
    static const char *name()
    {
        if constexpr (requires { Screen::staticMetaObject; })
            return Screen::staticMetaObject.className();
        else
            return typeid(Screen).name();
    }

    static Make &installed()
    {
        static Make make;
        return make;
    }
};
