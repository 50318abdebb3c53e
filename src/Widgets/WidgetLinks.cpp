/*
 * Builds the application's own links from a host name and decides which links may be opened.
 */
#include "Widgets/WidgetLinks.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QUrl appLink(const QString &host)
{
    QUrl url;
    url.setScheme(u"lumbry"_s);
    url.setHost(host);
    return url;
}

} // namespace

namespace WidgetLinks {

QUrl bills()
{
    return appLink(u"bills"_s);
}

QUrl budgets()
{
    return appLink(u"budgets"_s);
}

QUrl safeToSpend()
{
    return appLink(u"safe-to-spend"_s);
}

QUrl budget(const QString &id)
{
    QUrl url = appLink(u"budget"_s);
    // The id is already encoded here ("a&b" gives "id=a%26b"), so the query is parsed as encoded
    // text.
    url.setQuery(u"id="_s + QString::fromLatin1(QUrl::toPercentEncoding(id)), QUrl::StrictMode);
    return url;
}

bool mayOpen(const QUrl &url)
{
    // A link without a host, such as "lumbry:budget", is refused whatever its scheme.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"lumbry"_s || url.scheme() == u"https"_s;
}

} // namespace WidgetLinks
