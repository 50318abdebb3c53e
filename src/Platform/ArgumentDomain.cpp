#include "Platform/ArgumentDomain.h"

#include "Platform/BuildInfo.h"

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
        m_switches.insert(argument.mid(1));
        if (index + 1 < arguments.size() && !isKey(arguments.at(index + 1))) {
            m_values.insert(argument.mid(1), arguments.at(index + 1));
            ++index;
        }
    }
}

ArgumentDomain ArgumentDomain::forBuild(const QStringList &arguments, bool isReleaseBuild)
{
    ArgumentDomain domain(arguments);
    if (isReleaseBuild) {
        domain.m_values.removeIf(
                [](const auto &entry) { return !releaseKeys().contains(entry.key()); });
        domain.m_switches.removeIf([](const QString &key) { return !releaseKeys().contains(key); });
    }
    return domain;
}

ArgumentDomain ArgumentDomain::fromApplication()
{
    return forBuild(QCoreApplication::arguments().mid(1), BuildInfo::isReleaseBuild);
}

const QSet<QString> &ArgumentDomain::releaseKeys()
{
    // Everything else keeps the value the user chose, whatever the command line says: the app
    // lock ("appLockEnabled", and the widgets' copy of it), the ended-session flag of the token
    // store ("session.ended"), the service hosts ("apiBaseURL", "apiBaseURL.remembered",
    // "webAppOrigin") and every key added later until it is shown to be as harmless as these.
    static const QSet<QString> keys {
            // Light, dark or the desktop's scheme: how the windows look, nothing they show or
            // send. Interface runs and bug reports start the application in the scheme they need.
            u"appColorScheme"_s,
    };
    return keys;
}

bool ArgumentDomain::contains(const QString &key) const
{
    return m_values.contains(key);
}

bool ArgumentDomain::hasSwitch(const QString &key) const
{
    return m_switches.contains(key);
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
