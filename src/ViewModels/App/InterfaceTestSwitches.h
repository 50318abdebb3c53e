// The switches with which automated interface runs start the application, read from the launch
// arguments as this build honours them: a release build's argument filter (ArgumentDomain) drops
// every one of them, so in a release build all are off whatever the command line says.
#pragma once

class ArgumentDomain;

struct InterfaceTestSwitches
{
    // "-uiTestResetSession": the launch starts signed out and with onboarding owed.
    bool resetSession = false;
    // "-uiTestSuppressPrompts": the home and plan screens show none of their first-time prompts.
    bool suppressPrompts = false;
    // "-uiTestShowCDRDisclosure": the home screen shows the e-mail disclosure without asking.
    bool showCDRDisclosure = false;

    static InterfaceTestSwitches from(const ArgumentDomain &arguments);
    // From the running application's arguments (ArgumentDomain::fromApplication()).
    static InterfaceTestSwitches ofApplication();

    friend bool operator==(const InterfaceTestSwitches &, const InterfaceTestSwitches &) = default;
};
