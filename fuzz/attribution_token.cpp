// The cached install attribution token: JSON kept in the preferences, which another program of the
// user, or an older or newer build, may have written.
//
// Input: the stored bytes. A token that reads is valid from a valid moment, and storing it again
// as fetched at that moment reads back as the same token and moment.
#include "FuzzCheck.h"

#include "Platform/UserDefaults.h"
#include "Services/AttributionTokenStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<UserDefaults> defaults;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // In memory where the system keeps a place for it: every write syncs the store to disk.
    const QString memory = u"/dev/shm"_s;
    static QTemporaryDir root(QFileInfo(memory).isWritable()
                                      ? memory + u"/fuzz-attribution-token-XXXXXX"_s
                                      : QDir::tempPath() + u"/fuzz-attribution-token-XXXXXX"_s);
    FUZZ_CHECK(root.isValid());
    UserDefaults::setStorageRoot(root.path());
    defaults = UserDefaults::open(u"app.pelfin.fuzz"_s);
    FUZZ_CHECK(defaults != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    defaults->set(u"attributionToken"_s,
                  QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<AttributionTokenStore::Stored> stored
            = AttributionTokenStore(defaults.get(), [] { return std::nullopt; }).loadStored();
    if (!stored)
        return 0;
    FUZZ_CHECK(stored->fetchedAt.isValid());

    const AttributionTokenStore again(
            defaults.get(), [&] { return std::optional<QString>(stored->token); },
            [&] { return stored->fetchedAt; });
    FUZZ_CHECK(again.fetchAndStore() == stored->token);
    FUZZ_CHECK(again.loadStored() == stored);
    return 0;
}
