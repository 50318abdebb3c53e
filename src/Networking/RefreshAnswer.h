// The service's answer to a session refresh: the new access token. Other keys are ignored.
#pragma once

#include <QString>

class Decoder;

struct RefreshAnswer
{
    QString accessToken;

    // "accessToken" is required.
    static RefreshAnswer decode(const Decoder &decoder);
};
