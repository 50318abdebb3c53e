// The home screen's rule for offering the e-mail disclosure: asked when a bank connection has just
// gone live, or once in the signed-in session when a bank is connected, and offered when the
// disclosure applies and the user has not answered it. A user who closes it without an answer is
// not asked again on the next visit to the home screen, only after the next sign-in.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <memory>

class AppRouting;
class CDRDisclosureServicing;
struct InterfaceTestSwitches;

class CDRDisclosureOffer
{
public:
    // The router must outlive the offer. An automated interface run may ask for the sheet
    // without asking the service (InterfaceTestSwitches::showCDRDisclosure).
    CDRDisclosureOffer(std::shared_ptr<CDRDisclosureServicing> service, AppRouting &router,
                       const InterfaceTestSwitches &testSwitches);

    // Whether the home screen shows the consent sheet now. Lowers a pending prompt and marks the
    // offer as asked before it sends anything, so a failed request is not repeated until the next
    // bank connection raises the prompt again. The read is cancelled with `token` (the screen's, so
    // that Home going or a sign-out ends it at the wire). A failure or a cancelled read gives
    // false; never throws.
    QCoro::Task<bool> check(Async::CancellationToken token);

    // The state was asked for in this session.
    bool hasAsked() const;

private:
    const std::shared_ptr<CDRDisclosureServicing> m_service;
    AppRouting &m_router;
    const bool m_showsForInterfaceTests;
};
