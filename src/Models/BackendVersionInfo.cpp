/*
 * Fills the version record by position: the required version, then the optional commit.
 */
#include "Models/BackendVersionInfo.h"

#include "Platform/Decoder.h"

BackendVersionInfo BackendVersionInfo::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("version"), decoder.decodeIfPresent<QString>("commit")};
}
