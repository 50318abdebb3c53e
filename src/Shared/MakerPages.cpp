/*
 * Builds the addresses of the maker's pages from one host, set by the build, and a fixed path for
 * each.
 */
#include "Shared/MakerPages.h"

#include "Platform/BuildInfo.h"

using namespace Qt::StringLiterals;

namespace MakerPages {

namespace {

QUrl page(QLatin1StringView path)
{
    // The host's length is passed along, so its text needs no terminating null.
    return QUrl(u"https://"_s
                + QString::fromUtf8(BuildInfo::makerWebHost.data(),
                                    qsizetype(BuildInfo::makerWebHost.size()))
                + path);
}

} // namespace

QUrl supportPageURL()
{
    static const QUrl url = page("/orvanta/support.html"_L1);
    return url;
}

QUrl termsPageURL()
{
    static const QUrl url = page("/orvanta/terms.html"_L1);
    return url;
}

QUrl privacyPageURL()
{
    static const QUrl url = page("/orvanta/privacy.html"_L1);
    return url;
}

} // namespace MakerPages
