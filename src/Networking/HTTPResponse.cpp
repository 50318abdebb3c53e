/*
 * Looks a header up regardless of case; among repeated names the first wins.
 */
#include "Networking/HTTPResponse.h"

std::optional<QByteArray> HTTPResponse::header(QByteArrayView name) const
{
    for (const auto &[headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}
