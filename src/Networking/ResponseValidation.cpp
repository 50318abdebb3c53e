/*
 * Decides whether an answer may be read, first by its status and then by its content type. The
 * type is compared with each range of the request's Accept header after both are reduced to a
 * lower-case "type/subtype".
 */
#include "Networking/ResponseValidation.h"

#include "Networking/HTTPResponse.h"

namespace ResponseValidation {

namespace {

// "type/subtype" of a media type or range, lower-cased, without parameters and blanks.
QByteArray mediaType(QByteArrayView text)
{
    const auto semicolon = text.indexOf(';');
    return (semicolon < 0 ? text : text.first(semicolon)).trimmed().toByteArray().toLower();
}

bool rangeCovers(const QByteArray &range, const QByteArray &type)
{
    if (range == "*/*" || range == type)
        return true;
    if (range.endsWith("/*")) {
        const auto slash = type.indexOf('/');
        return slash > 0 && type.first(slash) == range.first(range.size() - 2);
    }
    return false;
}

} // namespace

bool acceptsContentType(std::optional<QByteArrayView> accept, QByteArrayView contentType)
{
    if (!accept || accept->trimmed().isEmpty())
        return true;
    const auto type = mediaType(contentType);
    const auto ranges = accept->toByteArray().split(',');
    for (const auto &range : ranges) {
        const auto acceptable = mediaType(range);
        if (acceptable == "*/*")
            return true;
        if (!type.isEmpty() && rangeCovers(acceptable, type))
            return true;
    }
    return false;
}

std::optional<HTTPError> standard(const HTTPResponse &response)
{
    // A response without a status counts as 0 and so fails the range check.
    const int status = response.status.value_or(0);
    if (status < 200 || status > 299)
        return HTTPError::unacceptableStatus(status);
    // An empty body, as with 204, has no content whose type could matter.
    if (response.body.isEmpty())
        return std::nullopt;
    const auto contentType = response.header("Content-Type").value_or(QByteArray());
    const auto accept = response.request.header("Accept");
    if (!acceptsContentType(accept ? std::optional<QByteArrayView>(*accept) : std::nullopt,
                            contentType))
        return HTTPError::unacceptableContentType(contentType);
    return std::nullopt;
}

} // namespace ResponseValidation
