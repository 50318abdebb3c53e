// Preferences given on the command line as "-key value" pairs, read over the standard store.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The values are the arguments' text as typed. The typed reads convert only plain forms:
// booleans from "YES"/"NO", "true"/"false", "1"/"0" (any case), numbers from decimal text
// without a locale ("42", "-7", "2.5"). Anything else reads as none, never as a default.
//
// Parsing: an argument is a key when it is "-" followed by a letter; the argument after it is
// its value unless that looks like a key too. So "-5" and "-" are values, "--long" options
// and other arguments are positional, and a key without a value (a lone "-flag", also at the
// end) has no value: it counts only as a switch. Qt's own pairs such as "-platform offscreen"
// become harmless keys that nothing reads. When a key is given twice the last value wins.
//
// Whoever starts the program chooses its arguments (a desktop file, a script, another
// application), so a release build takes only releaseKeys() from them, as values and as
// switches, and a development build (PELFIN_DEVELOPMENT_BUILD) takes every key. Positional
// arguments are kept in both. Nothing else in the application reads the command line.
class ArgumentDomain
{
public:
    ArgumentDomain() = default;
    // The launch arguments after the program name, every key of them.
    explicit ArgumentDomain(const QStringList &arguments);

    // The launch arguments as a build of the given kind honours them.
    static ArgumentDomain forBuild(const QStringList &arguments, bool isReleaseBuild);
    // The arguments of the running application (QCoreApplication::arguments()) as this build
    // honours them.
    static ArgumentDomain fromApplication();
    // The keys a release build honours: none of them can weaken a safeguard.
    static const QSet<QString> &releaseKeys();

    bool contains(const QString &key) const;
    // Whether "-key" was given, alone or with a value: how a switch that takes no value is read.
    bool hasSwitch(const QString &key) const;
    QStringList keys() const;
    // The arguments that are neither keys nor their values, in order (the links an application
    // was started with, for one).
    QStringList positional() const { return m_positional; }

    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> doubleValue(const QString &key) const;

private:
    QHash<QString, QString> m_values;
    QSet<QString> m_switches;
    QStringList m_positional;
};
