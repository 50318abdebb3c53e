// The consent link of a new bank connection.
#pragma once

#include <QString>

class Decoder;

struct AuthLinkResponse
{
    // The address of the bank's consent page.
    QString authLink;

    // "authLink" is a required text.
    static AuthLinkResponse decode(const Decoder &decoder);
};
