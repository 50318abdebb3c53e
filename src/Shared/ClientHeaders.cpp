/*
 * Builds the name and value pairs that identify the calling build, one function for each piece and
 * with no state between calls. The platform header is present in each result of platform(); the
 * distribution and version pieces drop out when their source is absent.
 */
#include "Shared/ClientHeaders.h"

#include "Platform/BuildInfo.h"
#include "Shared/SharedIdentifiers.h"

using namespace Qt::StringLiterals;

namespace ClientHeaders {

QList<Header> platform()
{
    QList<Header> headers {{QByteArrayLiteral("X-Pelfin-Platform"), QByteArrayLiteral("macos")}};
    if (const auto identifier = SharedIdentifiers::baseBundleIdentifier()) {
        if (identifier->endsWith("-download"_L1))
            headers.append(
                    {QByteArrayLiteral("X-Pelfin-Distribution"), QByteArrayLiteral("download")});
        else if (identifier->endsWith("-setapp"_L1))
            headers.append(
                    {QByteArrayLiteral("X-Pelfin-Distribution"), QByteArrayLiteral("setapp")});
    }
    return headers;
}

std::optional<Header> appVersion(const std::optional<QString> &version)
{
    // Only an absent version is skipped; an empty string that is present still yields the header,
    // with an empty value.
    if (!version)
        return std::nullopt;
    return Header {QByteArrayLiteral("X-Pelfin-App-Version"), version->toUtf8()};
}

std::optional<QString> buildVersion()
{
    if (BuildInfo::shortVersion.empty())
        return std::nullopt;
    // The size goes along with the pointer, so the conversion doesn't look for a terminating null.
    return QString::fromUtf8(BuildInfo::shortVersion.data(),
                             qsizetype(BuildInfo::shortVersion.size()));
}

} // namespace ClientHeaders
