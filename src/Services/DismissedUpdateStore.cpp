/*
 * Keeps one version text in the preferences under a single key. The store holds no copy, so
 * dismissedVersion() sees what any other store over the same defaults wrote with dismiss().
 */
#include "Services/DismissedUpdateStore.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

namespace {

const QString dismissedVersionKey = u"dismissedRecommendedVersion"_s;

} // namespace

DismissedUpdateStore::DismissedUpdateStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

DismissedUpdateStore::DismissedUpdateStore()
    : DismissedUpdateStore(UserDefaults::standard())
{ }

std::optional<QString> DismissedUpdateStore::dismissedVersion() const
{
    return m_defaults->string(dismissedVersionKey);
}

void DismissedUpdateStore::dismiss(const QString &version) const
{
    m_defaults->set(dismissedVersionKey, version);
}
