// The service's answer to a recorded choice on the e-mail disclosure.
#pragma once

class Decoder;

struct CDRDisclosureElectionResult
{
    // The choice as the service stored it.
    bool granted = false;

    // "granted" is required.
    static CDRDisclosureElectionResult decode(const Decoder &decoder);
};
