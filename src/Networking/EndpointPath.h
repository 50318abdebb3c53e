// The path of one endpoint, relative to the API base URL: fixed segments with a "{name}" segment
// for every value the caller inserts ("bank/connections/{id}/refresh/").
//
// Inserted values come from links, notifications and typed input, so each becomes exactly one
// percent-encoded segment: "a/b" cannot add a segment and "../x" cannot climb to another
// endpoint. A value that is empty, "." or ".." is refused when the request is built.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

class InvalidPathSegment : public std::invalid_argument
{
public:
    // The message names the placeholder, never the refused value.
    explicit InvalidPathSegment(const QString &placeholder);
};

class EndpointPath
{
public:
    // A path without inserted values.
    EndpointPath(QString pathTemplate);
    // One value per placeholder, in order.
    EndpointPath(QString pathTemplate, QStringList values);

    // "tags/{tagID}/opened/": what may be logged and reported.
    const QString &pathTemplate() const { return m_template; }

    // The percent-encoded path. Throws InvalidPathSegment for a refused value.
    QString encoded() const;
    // The same without refusing anything, for diagnostics only.
    QString encodedForDisplay() const;

private:
    QString joined(bool refuseDotSegments) const;

    QString m_template;
    QStringList m_values;
};
