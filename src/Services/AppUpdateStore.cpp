#include "Services/AppUpdateStore.h"

namespace {

std::unique_ptr<AppUpdateStore> &sharedStore()
{
    static std::unique_ptr<AppUpdateStore> store;
    return store;
}

} // namespace

AppUpdateStore::AppUpdateStore(QObject *parent)
    : QObject(parent)
{ }

AppUpdateStore &AppUpdateStore::shared()
{
    auto &store = sharedStore();
    if (!store)
        store = std::make_unique<AppUpdateStore>();
    return *store;
}

void AppUpdateStore::setShared(std::unique_ptr<AppUpdateStore> store)
{
    sharedStore() = std::move(store);
}

void AppUpdateStore::applyRequired(const AppVersionVerdict &verdict)
{
    auto required = verdict;
    if (!required.error && m_required)
        required.error = m_required->error;
    if (m_required != required) {
        m_required = std::move(required);
        Q_EMIT requiredChanged();
    }
    if (m_recommended) {
        m_recommended.reset();
        Q_EMIT recommendedChanged();
    }
}
