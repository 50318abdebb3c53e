// The demo user's handoffs: codes with which the assistant hands recurring charges it found over
// to the account. Unlike the other demo answers, a redemption is kept for the service's life, so
// that the charges it added show in the recurring expenses afterwards, as on a real service.
// Safe to use from any thread.
#pragma once

#include "Answer.h"
#include "DemoToday.h"
#include "RecordedRequest.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace Fake {

class DemoHandoff
{
public:
    // Hands over three charges in the account's currency, one of them with an amount that is not
    // a number; once they are in, they are already tracked.
    static constexpr auto chargesCode = "ABCD23";
    // Hands over charges in another currency than the account's, which the service refuses (409).
    static constexpr auto foreignCurrencyCode = "FXRATE";

    // Charges handed over are next expected a few days after the user's day of the redemption,
    // and then once each period.
    explicit DemoHandoff(std::shared_ptr<const DemoToday> today);

    // POST connectors/handoff/redeem/ with {"code": text}: any other code is unknown (404), a body
    // without a code text is refused (400).
    Answer redeem(const RecordedRequest &request);
    // The charges redeemed so far, as the recurring expenses list them (not yet confirmed).
    nlohmann::json redeemedExpenses() const;

private:
    const std::shared_ptr<const DemoToday> m_today;
    mutable std::mutex m_mutex;
    std::optional<std::chrono::sys_days> m_redeemedOn;
};

} // namespace Fake
