/*
 * Settles the question in stages, the cheapest first: the test switch, then the router's session
 * flags, and the service when those leave it open.
 */
#include "ViewModels/Dashboard/CDRDisclosureOffer.h"

#include "Models/CDRDisclosureState.h"
#include "Services/CDRDisclosureServicing.h"
#include "ViewModels/App/AppRouting.h"
#include "ViewModels/App/InterfaceTestSwitches.h"

#include <exception>
#include <utility>

CDRDisclosureOffer::CDRDisclosureOffer(std::shared_ptr<CDRDisclosureServicing> service,
                                       AppRouting &router,
                                       const InterfaceTestSwitches &testSwitches)
    : m_service(std::move(service))
    , m_router(router)
    , m_showsForInterfaceTests(testSwitches.showCDRDisclosure)
{ }

bool CDRDisclosureOffer::hasAsked() const
{
    return m_router.didAskDisclosureThisSession();
}

QCoro::Task<bool> CDRDisclosureOffer::check(Async::CancellationToken token)
{
    if (m_showsForInterfaceTests)
        co_return true;
    const bool pending = m_router.pendingCDRDisclosurePrompt();
    // A pending prompt passes even in a session already asked. Without one, it takes both a bank
    // connection and a session not yet asked.
    if (!pending && !(m_router.hasBankConnection() && !hasAsked()))
        co_return false;
    // Both flags are set before the co_await, so a check made while the request is on its way
    // finds no reason to send another.
    m_router.setPendingCDRDisclosurePrompt(false);
    m_router.setDidAskDisclosureThisSession(true);

    // Nothing of this offer is touched after the request: the home screen may go meanwhile.
    const auto service = m_service;
    try {
        auto asking = service->fetchState(std::move(token));
        const CDRDisclosureState state = co_await asking;
        co_return state.isToBeOffered();
    } catch (const std::exception &) {
        co_return false;
    }
}
