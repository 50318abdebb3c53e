#include "Models/LoginResult.h"

#include "Platform/Decoder.h"

namespace {

// A challenge that leaves out the length of its code asks for six digits.
constexpr int defaultCodeLength = 6;

} // namespace

LoginResult LoginResult::decode(const Decoder &decoder)
{
    return {.mfaRequired = decoder.decodeIfPresent<bool>("mfaRequired"),
            .accessToken = decoder.decodeIfPresent<QString>("accessToken"),
            .refreshToken = decoder.decodeIfPresent<QString>("refreshToken"),
            .user = decoder.decodeIfPresent<UserProfile>("user"),
            .deviceToken = decoder.decodeIfPresent<QString>("deviceToken"),
            .challengeId = decoder.decodeIfPresent<QString>("challengeId"),
            .codeLength = decoder.decodeIfPresent<int>("codeLength"),
            .sentTo = decoder.decodeIfPresent<QString>("sentTo")};
}

std::optional<LoginOutcome> LoginResult::outcome() const
{
    // A complete session wins: asking for a code the user no longer needs would only stall them.
    if (accessToken && refreshToken && user)
        return LoginOutcome {LoginResponse {*accessToken, *refreshToken, *user, deviceToken}};
    if (mfaRequired.value_or(false) && challengeId) {
        return LoginOutcome {LoginChallenge {*challengeId, codeLength.value_or(defaultCodeLength),
                                             sentTo.value_or(QString())}};
    }
    return std::nullopt;
}
