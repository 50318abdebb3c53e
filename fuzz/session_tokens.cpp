// The session tokens the token store reads back from the keyring at launch, where any program of
// the user's may have left anything under their items.
//
// Input: one byte that tells how many of the bytes after it are the stored access token; the rest
// is the stored refresh token. Each reads back as exactly its text when its bytes are UTF-8 and as
// none when they are not; an access token also only while it fits in its header line, so that
// the Authorization header it goes out in is one whole header. The refresh token goes out in the
// exchange's JSON body and comes back from it as itself. Tokens read back save and read back at
// the next launch as themselves.
#include "FuzzCheck.h"

#include "Platform/Async.h"
#include "Platform/BuildInfo.h"
#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Platform/Keychain.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/KeychainSessionTokens.h"
#include "Services/TokenStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

UserDefaults *defaults = nullptr;

KeychainItem sessionItem(const QString &account)
{
    return {QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                              qsizetype(BuildInfo::bundleIdentifier.size()))
                    + u".session"_s,
            account, std::nullopt};
}

std::shared_ptr<TokenStore> launch(const std::shared_ptr<Keychain> &keychain)
{
    auto store = TokenStore::create(keychain, defaults);
    Async::waitFor(store->load());
    return store;
}

// The text the bytes spell, when they are UTF-8 throughout: what comes back from them unchanged.
std::optional<QString> textOf(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

// Whether the value can stand in a header line as it is: no byte ends the line or hides in it.
bool isOneHeaderValue(const QByteArray &value)
{
    return std::ranges::none_of(value, [](char byte) {
        const auto unit = static_cast<unsigned char>(byte);
        return unit < 0x20 || unit == 0x7f;
    });
}

void checkExchangeBody(const QString &refreshToken)
{
    const QByteArray body = JsonBody().set("refreshToken", refreshToken).toJson();
    FUZZ_CHECK(Decoder::parse(body).decode<QString>("refreshToken") == refreshToken);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    // The store's "session ended" flag, in preferences of this run only.
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    UserDefaults::setStorageRoot(root.path());
    static const std::unique_ptr<UserDefaults> opened
            = UserDefaults::open(u"fuzz-session-tokens"_s);
    FUZZ_CHECK(opened != nullptr);
    defaults = opened.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto split = qsizetype(std::min<std::size_t>(data[0], size - 1));
    const QByteArray access(reinterpret_cast<const char *>(data) + 1, split);
    const QByteArray refresh(reinterpret_cast<const char *>(data) + 1 + split,
                             qsizetype(size - 1) - split);

    const auto keychain = std::make_shared<MemoryKeychain>();
    FUZZ_CHECK(keychain->write(sessionItem(u"accessToken"_s), access));
    FUZZ_CHECK(keychain->write(sessionItem(u"refreshToken"_s), refresh));

    const std::shared_ptr<TokenStore> store = launch(keychain);
    const std::optional<QString> accessText = textOf(access);
    const std::optional<QString> refreshText = textOf(refresh);
    const bool accessFits = accessText && isOneHeaderValue(access);
    FUZZ_CHECK(store->accessToken() == (accessFits ? accessText : std::nullopt));
    FUZZ_CHECK(store->hasStoredAccessToken() == accessFits);
    FUZZ_CHECK(store->refreshToken() == refreshText);

    // What session recovery reads, and what it sends.
    const KeychainSessionTokens tokens(store);
    FUZZ_CHECK(tokens.accessToken() == store->accessToken());
    FUZZ_CHECK(tokens.refreshToken() == refreshText);
    if (const auto token = tokens.accessToken())
        FUZZ_CHECK(isOneHeaderValue("Bearer " + token->toUtf8()));
    if (refreshText)
        checkExchangeBody(*refreshText);

    // Nothing the store could not read is removed or rewritten.
    FUZZ_CHECK(keychain->read(sessionItem(u"accessToken"_s)).value() == access);
    FUZZ_CHECK(keychain->read(sessionItem(u"refreshToken"_s)).value() == refresh);

    if (accessFits && refreshText) {
        const auto nextKeychain = std::make_shared<MemoryKeychain>();
        launch(nextKeychain)->storeSession(*accessText, *refreshText);
        const std::shared_ptr<TokenStore> next = launch(nextKeychain);
        FUZZ_CHECK(next->accessToken() == accessText && next->refreshToken() == refreshText);
    }
    return 0;
}
