#include "Models/OffboardedResponse.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/Logging.h"

OffboardedResponse OffboardedResponse::decode(const Decoder &decoder)
{
    // Asked outside the guarded read, so that an answer that is not an object still fails.
    if (!decoder.contains("offboarded"))
        return {};
    try {
        return {decoder.decodeIfPresent<OffboardedNotice>("offboarded")};
    } catch (const DecodingError &error) {
        // Without a notice nothing is explained, which beats failing the whole check.
        qCInfo(lcNetwork) << "Unreadable offboarding notice, read as none:" << error.pathText()
                          << error.debugDescription();
        return {};
    }
}
