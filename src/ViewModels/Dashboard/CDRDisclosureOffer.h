// The home screen's rule for offering the e-mail disclosure: asked when a bank connection has just
// gone live, or once for the life of the home screen when a bank is connected, and offered when the
// disclosure applies and the user has not answered it.
#pragma once

#include <QCoroTask>
#include <QStringList>

#include <memory>

class AppRouting;
class CDRDisclosureServicing;

class CDRDisclosureOffer
{
public:
    // The launch argument of automated interface runs that shows the sheet without asking.
    static constexpr auto showForInterfaceTestsArgument = "-uiTestShowCDRDisclosure";

    // The router must outlive the offer. The launch arguments are the whole command line
    // (QCoreApplication::arguments()).
    CDRDisclosureOffer(std::shared_ptr<CDRDisclosureServicing> service, AppRouting &router,
                       const QStringList &launchArguments);

    // Whether the home screen shows the consent sheet now. Lowers a pending prompt and marks the
    // offer as asked before it sends anything, so a failed request is not repeated until the next
    // bank connection raises the prompt again. A failure gives false; never throws.
    QCoro::Task<bool> check();

    // The state was asked for while this offer lived.
    bool hasAsked() const { return m_hasAsked; }

private:
    const std::shared_ptr<CDRDisclosureServicing> m_service;
    AppRouting &m_router;
    const bool m_showsForInterfaceTests;
    bool m_hasAsked = false;
};
