// Records kept between launches where another program of the user, or an older or newer build,
// may have left anything: the widget snapshot and the widget credential that the application and
// the widget host share, and the remembered category catalogue.
//
// Input: the first byte picks the record, the rest is its stored bytes. A record loads or is none,
// never anything else, and one that cannot be read stays where it is; a record that loads saves
// and loads back as itself.
#include "FuzzCheck.h"

#include "Models/StoredCategoryCatalog.h"
#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/WidgetSnapshotStore.h"

#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

UserDefaults *sharedSuite = nullptr;

void readSnapshot(const QByteArray &stored)
{
    FUZZ_CHECK(sharedSuite->set(WidgetSnapshotStore::key, stored));
    const WidgetSnapshotStore store(*sharedSuite);
    const std::optional<WidgetSnapshot> snapshot = store.load();
    if (!snapshot) {
        FUZZ_CHECK(sharedSuite->data(WidgetSnapshotStore::key) == stored);
        return;
    }
    store.save(*snapshot);
    FUZZ_CHECK(store.load() == snapshot);
}

void readCredential(const QByteArray &stored)
{
    const auto keychain = std::make_shared<MemoryKeychain>();
    const KeychainItem item {u"app.pelfin.Pelfin.widget"_s, u"widgetCredential"_s,
                             u"TEAMID.app.pelfin.Pelfin"_s};
    FUZZ_CHECK(keychain->write(item, stored));
    KeychainWidgetCredentials credentials(keychain, item.accessGroup);
    const std::optional<WidgetCredential> credential = credentials.load();
    if (!credential) {
        FUZZ_CHECK(keychain->read(item).value() == stored);
        return;
    }
    credentials.save(*credential);
    FUZZ_CHECK(credentials.load() == credential);
}

void readCategoryCatalog(const QByteArray &stored)
{
    std::optional<StoredCategoryCatalog> catalog;
    try {
        catalog = Decoder::parse(stored).value<StoredCategoryCatalog>();
    } catch (const DecodingError &) {
        return;
    }
    const QByteArray saved = catalog->toJson().toJson();
    FUZZ_CHECK(Decoder::parse(saved).value<StoredCategoryCatalog>() == catalog);
}

using FuzzCheck::Reader;

// Seeds name their record by its position: new records go at the end.
constexpr std::array<Reader, 3> readers {&readSnapshot, &readCredential, &readCategoryCatalog};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The preferences of this run only, in a directory that goes with it.
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    UserDefaults::setStorageRoot(root.path());
    static const std::unique_ptr<UserDefaults> suite
            = UserDefaults::open(u"TEAMID.app.pelfin.Pelfin"_s);
    FUZZ_CHECK(suite != nullptr);
    sharedSuite = suite.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzCheck::readWithChosenReader(readers, data, size);
}
