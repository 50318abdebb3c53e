#include "Platform/ArgumentDomain.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isKey(const QString &argument)
{
    return argument.size() > 1 && argument.front() == u'-' && argument.at(1).isLetter();
}

// Parses the whole text as a number in the C locale's syntax; trailing text makes it no number.
template<typename Number> std::optional<Number> parseNumber(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const char *end = utf8.constData() + utf8.size();
    Number number {};
    const auto [stop, error] = std::from_chars(utf8.constData(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace

ArgumentDomain::ArgumentDomain(const QStringList &arguments)
{
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (!isKey(argument)) {
            m_positional.append(argument);
            continue;
        }
        if (index + 1 < arguments.size() && !isKey(arguments.at(index + 1))) {
            m_values.insert(argument.mid(1), arguments.at(index + 1));
            ++index;
        }
    }
}

ArgumentDomain ArgumentDomain::fromApplication()
{
    return ArgumentDomain(QCoreApplication::arguments().mid(1));
}

bool ArgumentDomain::contains(const QString &key) const
{
    return m_values.contains(key);
}

QStringList ArgumentDomain::keys() const
{
    return m_values.keys();
}

std::optional<QString> ArgumentDomain::string(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

std::optional<bool> ArgumentDomain::boolValue(const QString &key) const
{
    const auto text = string(key);
    if (!text)
        return std::nullopt;
    for (const auto word : {"yes"_L1, "true"_L1, "1"_L1}) {
        if (text->compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const auto word : {"no"_L1, "false"_L1, "0"_L1}) {
        if (text->compare(word, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

std::optional<qint64> ArgumentDomain::integer(const QString &key) const
{
    const auto text = string(key);
    return text ? parseNumber<qint64>(*text) : std::nullopt;
}

std::optional<double> ArgumentDomain::doubleValue(const QString &key) const
{
    const auto text = string(key);
    if (!text)
        return std::nullopt;
    const auto number = parseNumber<double>(*text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}
