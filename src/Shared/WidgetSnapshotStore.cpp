#include "Shared/WidgetSnapshotStore.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"

WidgetSnapshotStore::WidgetSnapshotStore()
    : WidgetSnapshotStore(*SharedIdentifiers::sharedDefaults())
{ }

WidgetSnapshotStore::WidgetSnapshotStore(UserDefaults &defaults)
    : m_defaults(&defaults)
{ }

std::optional<WidgetSnapshot> WidgetSnapshotStore::load() const
{
    const std::optional<QByteArray> stored = m_defaults->data(key);
    if (!stored)
        return std::nullopt;
    // A snapshot in a layout of another version is as good as none: the next good fetch
    // replaces it.
    try {
        return Decoder::parse(*stored).value<WidgetSnapshot>();
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

void WidgetSnapshotStore::save(const WidgetSnapshot &snapshot) const
{
    if (const std::optional<QByteArray> json = snapshot.toJson())
        m_defaults->set(key, *json);
}

void WidgetSnapshotStore::clear() const
{
    m_defaults->remove(key);
}
