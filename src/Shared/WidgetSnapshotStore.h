// Where the widget host keeps its snapshot: one entry of the preferences suite it shares with the
// application, which only ever clears it (at sign-out).
#pragma once

#include "Shared/WidgetSnapshot.h"

#include <QLatin1StringView>

#include <optional>

class UserDefaults;

// Keeps nothing in memory: every call reads or writes the preferences, so a store may be made
// wherever one is needed and used from any thread; the last write wins. No call fails or logs:
// a stored value that does not read back is no snapshot (and stays as it is until the next save
// replaces it), and a snapshot that cannot be written is not written.
class WidgetSnapshotStore
{
public:
    // The entry: the snapshot's JSON as a data value, never as text.
    static constexpr QLatin1StringView key {"widgetSnapshot"};

    // Over SharedIdentifiers::sharedDefaults().
    WidgetSnapshotStore();
    // The preferences must outlive the store.
    explicit WidgetSnapshotStore(UserDefaults &defaults);

    std::optional<WidgetSnapshot> load() const;
    // Replaces the stored snapshot.
    void save(const WidgetSnapshot &snapshot) const;
    // Removing an absent snapshot is harmless.
    void clear() const;

private:
    UserDefaults *m_defaults;
};
