/*
 * Reads the options from the outside in: the top-level decode asks for the nested types, whose own
 * decode functions read their members. Base64url fields stay text, so a badly encoded one goes
 * unnoticed by this read.
 */
#include "Models/PasskeyCreationOptions.h"

#include "Platform/Decoder.h"

PasskeyCreationOptions::RelyingParty
PasskeyCreationOptions::RelyingParty::decode(const Decoder &decoder)
{
    // An "rp" object without an id still gives a RelyingParty, which keeps it distinct from no
    // "rp" at all.
    return {.id = decoder.decodeIfPresent<QString>("id")};
}

PasskeyCreationOptions::User PasskeyCreationOptions::User::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .displayName = decoder.decodeIfPresent<QString>("displayName")};
}

PasskeyCreationOptions::Descriptor
PasskeyCreationOptions::Descriptor::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id")};
}

PasskeyCreationOptions PasskeyCreationOptions::decode(const Decoder &decoder)
{
    // A missing exclusion list stays apart from an empty one.
    return {.challenge = decoder.decode<QString>("challenge"),
            .rp = decoder.decodeIfPresent<RelyingParty>("rp"),
            .user = decoder.decode<User>("user"),
            .excludeCredentials = decoder.decodeIfPresent<QList<Descriptor>>("excludeCredentials")};
}
