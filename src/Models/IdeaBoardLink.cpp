/*
 * Decodes the board's link and checks its form before a record exists.
 */
#include "Models/IdeaBoardLink.h"

#include "Platform/Decoder.h"

using namespace Qt::StringLiterals;

IdeaBoardLink IdeaBoardLink::decode(const Decoder &decoder)
{
    const QString text = decoder.decode<QString>("url");
    // Strict mode makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(text, QUrl::StrictMode);
    // The host is checked apart because "https:page" has the right scheme but no host.
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty())
        throw decoder.nested("url").dataCorruptedError(
                u"The idea board link must be an absolute https address."_s);
    return {url};
}
