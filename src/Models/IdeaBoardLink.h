// Where the feature-idea board opens: a page the service signs for this user, opened in the
// user's browser.
#pragma once

#include <QUrl>

class Decoder;

struct IdeaBoardLink
{
    QUrl url;

    // "url" is required: a text holding an absolute https address. Any other address (plain
    // http, a script, a file, a relative one) fails as corrupted data, so it can never be opened.
    static IdeaBoardLink decode(const Decoder &decoder);

    friend bool operator==(const IdeaBoardLink &, const IdeaBoardLink &) = default;
};
