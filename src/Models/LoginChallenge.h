// The e-mailed code step of a sign-in: the service sent a code that the user types in to finish.
#pragma once

#include <QString>

class Decoder;

struct LoginChallenge
{
    // Sent back with the code and with a request for a new one.
    QString challengeId;
    // The number of digits of the code.
    int codeLength = 0;
    // Where the code went, in the service's words, to show to the user.
    QString sentTo;

    // Every key is required: "challengeId" and "sentTo" texts, "codeLength" an integer. A sign-in
    // answer that asks for a code is more lenient; see LoginResult::outcome().
    static LoginChallenge decode(const Decoder &decoder);

    friend bool operator==(const LoginChallenge &, const LoginChallenge &) = default;
};
