// Where the tests find the programs they start and the files of the checkout they read, in this
// build.
#pragma once

#include <QString>

namespace TestSupport {

// Crashes on purpose when asked (tests/Services/CrashingProcess.cpp).
QString crashHelperProgram();
// Reads and writes preferences from a second process (tests/Platform/UserDefaultsProbe.cpp).
QString userDefaultsProbeProgram();
// Writes and reads figures in the session of its environment (tests/Models/SessionLocaleProbe.cpp).
QString sessionLocaleProbeProgram();
// Launches a second instance that forwards a link (tests/Views/Onboarding/LinkForwarder.cpp).
QString linkForwarderProgram();
// The application and the desktop widgets' host (src/App, src/Widgets/Host).
QString applicationProgram();
QString widgetHostProgram();
// The widget plug-in the host loads (src/Widgets/Plugin).
QString widgetPlugIn();
// The polkit actions the application asks for (packaging/polkit/).
QString polkitPolicyFile();
// The translation catalogues as written, before they are compiled (i18n/*.ts).
QString translationsFolder();
// The configuration of the buses the tests start (tests/TestSupport/test-bus.conf).
QString testBusConfiguration();

} // namespace TestSupport
