/*
 * Derives the names under which two deliverables meet from two strings that start as build values
 * and can be replaced at run time. Nothing derived is cached: the base identifier feeds the group,
 * and the group feeds the keychain group and the choice of preferences store. A missing part
 * leaves the names after it empty, while the store falls back to the standard one. A setter
 * therefore affects later calls, not a store already handed out.
 */
#include "Shared/SharedIdentifiers.h"

#include "Platform/BuildInfo.h"
#include "Platform/UserDefaults.h"

#include <QGlobalStatic>
#include <QReadWriteLock>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

QString fromBuild(std::string_view value)
{
    // The size goes along because a string_view need not end in a null character.
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// One lock guards both strings, and the getters copy a string out while they hold it.
struct RunningBundle
{
    QReadWriteLock lock;
    QString identifier = fromBuild(BuildInfo::bundleIdentifier);
    QString appIdentifierPrefix = fromBuild(BuildInfo::appIdentifierPrefix);
};

Q_GLOBAL_STATIC(RunningBundle, runningBundle)

// A value the build wrote into the bundle, refused when it is empty or a build variable that was
// never expanded.
std::optional<QString> usableBuildValue(const QString &value)
{
    if (value.isEmpty() || value.startsWith("$("_L1))
        return std::nullopt;
    return value;
}

} // namespace

namespace SharedIdentifiers {

QString bundleIdentifier()
{
    QReadLocker lock(&runningBundle->lock);
    return runningBundle->identifier;
}

void setBundleIdentifier(const QString &identifier)
{
    QWriteLocker lock(&runningBundle->lock);
    runningBundle->identifier = identifier;
}

QString appIdentifierPrefix()
{
    QReadLocker lock(&runningBundle->lock);
    return runningBundle->appIdentifierPrefix;
}

void setAppIdentifierPrefix(const QString &prefix)
{
    QWriteLocker lock(&runningBundle->lock);
    runningBundle->appIdentifierPrefix = prefix;
}

std::optional<QString> baseBundleIdentifier()
{
    const QString identifier = bundleIdentifier();
    if (identifier.isEmpty())
        return std::nullopt;
    constexpr auto widgetsSuffix = ".Widgets"_L1;
    return identifier.endsWith(widgetsSuffix) ? identifier.chopped(widgetsSuffix.size())
                                              : identifier;
}

std::optional<QString> appGroupIdentifier()
{
    const std::optional<QString> prefix = usableBuildValue(appIdentifierPrefix());
    const std::optional<QString> base = baseBundleIdentifier();
    if (!prefix || !base)
        return std::nullopt;
    // Nothing is put between the two: "AB." and "org.x.App" give "AB.org.x.App", so the prefix has
    // to bring its own dot.
    return *prefix + *base;
}

std::optional<QString> sharedKeychainGroup()
{
    const std::optional<QString> group = appGroupIdentifier();
    if (!group)
        return std::nullopt;
    return *group + ".shared"_L1;
}

UserDefaults *sharedDefaults()
{
    if (const std::optional<QString> group = appGroupIdentifier()) {
        if (UserDefaults *suite = UserDefaults::suite(*group))
            return suite;
    }
    return UserDefaults::standard();
}

} // namespace SharedIdentifiers
