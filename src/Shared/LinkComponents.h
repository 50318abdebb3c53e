// A link split into its parts exactly as it was written. QUrl lower-cases the scheme and the host
// and normalises the path, which would hide what the rules for our links look at: a link written
// "LUMBRY://Bills" must stay distinguishable from "lumbry://bills".
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class LinkComponents
{
public:
    struct QueryItem
    {
        QString name;
        // None when the item has no '=' at all; empty when nothing follows it.
        std::optional<QString> value;

        friend bool operator==(const QueryItem &, const QueryItem &) = default;
    };

    // Links come from outside the application (the browser, other programs); ours are a few
    // dozen characters, so anything longer than this is refused unread.
    static constexpr qsizetype maxLength = 2048;

    // Reads an absolute URI: scheme ":" ["//" host] path ["?" query] ["#" fragment], in printable
    // ASCII as RFC 3986 allows it, with well-formed percent escapes. Stricter than the RFC, a host
    // is a plain name: no user information, no port, no IP literal and no escapes, since links of
    // ours carry none and a user part is the classic way to disguise where a link leads.
    // Refused (none): a text longer than maxLength, no scheme, any other character, a malformed
    // escape, and query items whose escapes do not decode to UTF-8.
    static std::optional<LinkComponents> read(QStringView text);

    // Each part is kept as written: letter case, dot segments and percent escapes are untouched.
    const QString &scheme() const { return m_scheme; }
    // None without "//", and when nothing stands between "//" and the path.
    const std::optional<QString> &host() const { return m_host; }
    const QString &path() const { return m_path; }
    // Without the '?'; none when there is no '?', empty when nothing follows it.
    const std::optional<QString> &query() const { return m_query; }
    // Without the '#'; none when there is no '#'.
    const std::optional<QString> &fragment() const { return m_fragment; }

    // The query cut at every '&', each non-empty piece at its first '=', names and values
    // percent-decoded ('+' stays a plus sign), in order; empty without a query.
    const QList<QueryItem> &queryItems() const { return m_queryItems; }
    // The value of the first item named exactly `name`; none when no item has that name or the
    // first one has no value. Later items of the same name are never looked at.
    std::optional<QString> firstQueryValue(QStringView name) const;

private:
    LinkComponents() = default;

    QString m_scheme;
    std::optional<QString> m_host;
    QString m_path;
    std::optional<QString> m_query;
    std::optional<QString> m_fragment;
    QList<QueryItem> m_queryItems;
};
