/*
 * Turns launch arguments into three independent flags, each looked up by its name without the
 * leading dash; an absent switch leaves its flag false.
 */
#include "ViewModels/App/InterfaceTestSwitches.h"

#include "Platform/ArgumentDomain.h"

using namespace Qt::StringLiterals;

InterfaceTestSwitches InterfaceTestSwitches::from(const ArgumentDomain &arguments)
{
    return {.resetSession = arguments.hasSwitch(u"uiTestResetSession"_s),
            .suppressPrompts = arguments.hasSwitch(u"uiTestSuppressPrompts"_s),
            .showCDRDisclosure = arguments.hasSwitch(u"uiTestShowCDRDisclosure"_s)};
}

InterfaceTestSwitches InterfaceTestSwitches::ofApplication()
{
    return from(ArgumentDomain::fromApplication());
}
