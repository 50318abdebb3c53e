/*
 * Fills a path template with the caller's values, one percent-encoded segment each. Both public
 * readers go through joined and differ only in whether an empty or dot value throws. The
 * constructor asserts the template's shape and one value per placeholder, which joined relies on.
 */
#include "Networking/EndpointPath.h"

#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool isPlaceholder(QStringView segment)
{
    return segment.size() > 2 && segment.startsWith(u'{') && segment.endsWith(u'}');
}

bool isRefused(const QString &value)
{
    // Percent-encoding leaves dots as they are, so "." and ".." would still act as steps in the
    // path, and an empty value would leave a double slash.
    return value.isEmpty() || value == "."_L1 || value == ".."_L1;
}

} // namespace

InvalidPathSegment::InvalidPathSegment(const QString &placeholder)
    : std::invalid_argument("the path value " + placeholder.toStdString()
                            + " is empty or a dot segment")
{ }

EndpointPath::EndpointPath(QString pathTemplate)
    : EndpointPath(std::move(pathTemplate), {})
{ }

EndpointPath::EndpointPath(QString pathTemplate, QStringList values)
    : m_template(std::move(pathTemplate))
    , m_values(std::move(values))
{
    Q_ASSERT(!m_template.startsWith(u'/') && m_template.endsWith(u'/'));
    Q_ASSERT(m_template.count(u'{') == m_values.size());
}

QString EndpointPath::encoded() const
{
    return joined(true);
}

QString EndpointPath::encodedForDisplay() const
{
    return joined(false);
}

QString EndpointPath::joined(bool refuseDotSegments) const
{
    QString path;
    // Values are taken by position: "a/{x}/b/{y}/" with "1/2" and "3" gives "a/1%2F2/b/3/".
    qsizetype nextValue = 0;
    // The template ends with "/", so the last split piece is empty and adds nothing.
    for (const auto segment : QStringView(m_template).split(u'/')) {
        if (segment.isEmpty())
            continue;
        if (isPlaceholder(segment)) {
            const auto &value = m_values.at(nextValue++);
            if (refuseDotSegments && isRefused(value))
                throw InvalidPathSegment(segment.toString());
            path += QString::fromLatin1(QUrl::toPercentEncoding(value));
        } else {
            path += segment;
        }
        path += u'/';
    }
    return path;
}
