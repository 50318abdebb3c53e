/*
 * Builds the four kinds of decoding failure and their texts. Each static function words a
 * description and passes it to the private constructor, which composes the complete message at
 * once; keyNotFound(), valueNotFound() and typeMismatch() then add the key or type that callers
 * can query.
 */
#include "Platform/DecodingError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

DecodingError::DecodingError(Kind kind, const QList<CodingKey> &codingPath,
                             const QString &debugDescription)
    : m_kind(kind)
    , m_codingPath(codingPath)
    , m_debugDescription(debugDescription)
{
    // Must come after the members are set, since pathText() reads m_codingPath. Composing here
    // leaves what() nothing to allocate, so it can be noexcept.
    m_what = (u"Decoding failed at "_s + pathText() + u": "_s + m_debugDescription).toUtf8();
}

DecodingError DecodingError::keyNotFound(const QString &key, const QList<CodingKey> &codingPath)
{
    DecodingError error(Kind::keyNotFound, codingPath,
                        u"No value associated with key \""_s + key + u"\"."_s);
    error.m_missingKey = key;
    return error;
}

DecodingError DecodingError::valueNotFound(const QString &expectedType,
                                           const QList<CodingKey> &codingPath)
{
    DecodingError error(Kind::valueNotFound, codingPath,
                        u"Expected "_s + expectedType + u" value but found null instead."_s);
    error.m_expectedType = expectedType;
    return error;
}

// The found type survives only in the description; there is no accessor for it.
DecodingError DecodingError::typeMismatch(const QString &expectedType, const QString &foundType,
                                          const QList<CodingKey> &codingPath)
{
    DecodingError error(Kind::typeMismatch, codingPath,
                        u"Expected "_s + expectedType + u" but found "_s + foundType
                                + u" instead."_s);
    error.m_expectedType = expectedType;
    return error;
}

DecodingError DecodingError::dataCorrupted(const QString &debugDescription,
                                           const QList<CodingKey> &codingPath)
{
    return DecodingError(Kind::dataCorrupted, codingPath, debugDescription);
}

QString DecodingError::pathText() const
{
    if (m_codingPath.isEmpty())
        return u"<root>"_s;
    QStringList steps;
    steps.reserve(m_codingPath.size());
    for (const CodingKey &key : m_codingPath) {
        // Tests whether a position is present, not its value, so the first element gives "[0]".
        if (const auto position = key.intValue())
            steps.append(u'[' + QString::number(*position) + u']');
        else
            steps.append(key.stringValue());
    }
    return steps.join(u'.');
}

const char *DecodingError::what() const noexcept
{
    // The pointer belongs to m_what and is valid only as long as this error.
    return m_what.constData();
}
