/*
 * Remembers one version text in the preferences and tells whether a given version differs from it.
 */
#include "Services/LaunchedVersionStore.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

namespace {

const QString lastLaunchedVersionKey = u"whatsNew.lastLaunchedVersion"_s;

} // namespace

LaunchedVersionStore::LaunchedVersionStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

LaunchedVersionStore::LaunchedVersionStore()
    : LaunchedVersionStore(UserDefaults::standard())
{ }

// With "2.0" recorded, "2.0" gives false, while "2.1" and the older "1.9" both give true, and keep
// doing so until record() is called.
bool LaunchedVersionStore::isNewVersion(const QString &version) const
{
    const std::optional<QString> recorded = m_defaults->string(lastLaunchedVersionKey);
    if (!recorded) {
        record(version);
        return false;
    }
    return *recorded != version;
}

void LaunchedVersionStore::record(const QString &version) const
{
    m_defaults->set(lastLaunchedVersionKey, version);
}
