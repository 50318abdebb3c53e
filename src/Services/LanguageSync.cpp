/*
 * Carries a chosen language from the preferences to the account. choose() stores it and starts
 * sync(), which marks it pending and goes through deliver() to pushToAccount(), where the sending
 * happens; resumePendingSync() joins the same path at deliver() with the stored choice. Apart from
 * sign-out, the mark is cleared only once the account is known to match the stored choice, so a
 * send that fails or is overtaken leaves work for the next resume.
 */
#include "Services/LanguageSync.h"

#include "Networking/Requests/ProfileChanges.h"
#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/TokenStore.h"
#include "Services/UserService.h"
#include "Shared/SharedIdentifiers.h"

#include <QScopeGuard>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString pendingKey = u"appLanguagePendingSync"_s;
const QString choiceKey = u"appLanguage"_s;

// Choices made again while a send runs are followed this many times; then the next profile load
// finishes the sync.
constexpr int maxResends = 2;

SharedInstance<LanguageSync> &sharedSync()
{
    static SharedInstance<LanguageSync> shared("LanguageSync");
    return shared;
}

// A choice without a language code is sent as followDevice(), so that going back to the device's
// language reaches the account too.
ProfileChanges changesFor(AppLanguage language)
{
    ProfileChanges changes;
    const std::optional<QString> code = language.languageCode();
    changes.language = code ? ProfileChanges::LanguageChange::set(*code)
                            : ProfileChanges::LanguageChange::followDevice();
    return changes;
}

// The account holds a language by its code; it follows the device when it stores none.
bool accountHolds(const UserProfile &profile, AppLanguage language)
{
    // A missing language and an empty one both mean following the device. With "de" chosen, a
    // profile holding "de" matches and one holding nothing does not.
    const QString accountLanguage = profile.language.value_or(QString());
    if (const std::optional<QString> code = language.languageCode())
        return !accountLanguage.isEmpty() && accountLanguage == *code;
    return accountLanguage.isEmpty();
}

} // namespace

LanguageSync::LanguageSync(Dependencies dependencies)
    : m_profiles(std::move(dependencies.profiles))
    , m_isSignedIn(std::move(dependencies.isSignedIn))
    , m_defaults(dependencies.defaults)
    , m_languageReachedAccount(std::move(dependencies.languageReachedAccount))
{
    Q_ASSERT(m_profiles && m_isSignedIn && m_defaults && m_languageReachedAccount);
}

std::shared_ptr<LanguageSync> LanguageSync::create(Dependencies dependencies)
{
    // The private constructor is out of reach of std::make_shared. Shared ownership is required,
    // since the operations call shared_from_this().
    return std::shared_ptr<LanguageSync>(new LanguageSync(std::move(dependencies)));
}

std::shared_ptr<LanguageSync> LanguageSync::shared()
{
    return sharedSync().get();
}

void LanguageSync::setShared(std::shared_ptr<LanguageSync> sync)
{
    sharedSync().set(std::move(sync));
}

void LanguageSync::choose(AppLanguage language)
{
    // Stored before the sync starts: a send is confirmed against the stored choice, and one
    // already running picks up the new choice from there.
    AppLanguage::apply(language, {UserDefaults::standard(), SharedIdentifiers::sharedDefaults()});
    WidgetCenter::shared()->reloadAllTimelines();
    // Not awaited: the sync keeps itself alive and runs on by itself.
    shared()->sync(language);
}

QCoro::Task<> LanguageSync::sync(AppLanguage language)
{
    const auto self = shared_from_this();
    if (!m_isSignedIn())
        co_return;
    setPending(true);
    auto delivering = deliver(language);
    co_await delivering;
}

QCoro::Task<> LanguageSync::deliver(AppLanguage language)
{
    const auto self = shared_from_this();
    auto pushing = pushToAccount(language);
    // The session may have ended while the request was under way, so it is checked again.
    if (co_await pushing && m_isSignedIn()) {
        auto reloading = m_languageReachedAccount();
        co_await reloading;
    }
}

QCoro::Task<bool> LanguageSync::pushToAccount(AppLanguage language)
{
    const auto self = shared_from_this();
    if (!m_isSignedIn() || m_isSending)
        co_return false;
    // Nothing suspends between the test above and this line, so on the main thread two calls
    // cannot both start sending. The guard clears the flag on every exit and is destroyed before
    // self, while the object still exists.
    m_isSending = true;
    const auto sendEnded = qScopeGuard([this] { m_isSending = false; });

    AppLanguage sending = language;
    for (int resends = 0;; ++resends) {
        try {
            auto updating = m_profiles->updateProfile(changesFor(sending),
                                                      Async::CancellationToken::never());
            co_await updating;
        } catch (const std::exception &) {
            co_return false;
        }
        const AppLanguage stored = storedChoice();
        if (stored == sending) {
            // Nothing suspends between reading the stored choice and clearing the mark, so a newer
            // choice cannot lose its mark here.
            setPending(false);
            co_return true;
        }
        // With resends at 0, 1 and 2 there are at most three sends; if the choice moved during the
        // third too, the mark stays.
        if (resends == maxResends)
            co_return false;
        sending = stored;
    }
}

QCoro::Task<> LanguageSync::resumePendingSync(UserProfile profile)
{
    const auto self = shared_from_this();
    if (!isPending())
        co_return;
    const AppLanguage stored = storedChoice();
    if (accountHolds(profile, stored)) {
        setPending(false);
        if (m_isSignedIn()) {
            auto reloading = m_languageReachedAccount();
            co_await reloading;
        }
        co_return;
    }
    auto delivering = deliver(stored);
    co_await delivering;
}

void LanguageSync::clearForSignOut()
{
    UserDefaults::standard()->remove(pendingKey);
}

// A missing or unrecognised value counts as system.
AppLanguage LanguageSync::storedChoice() const
{
    const std::optional<QString> stored = m_defaults->string(choiceKey);
    return stored ? AppLanguage::fromRawValue(*stored).value_or(AppLanguage::system)
                  : AppLanguage::system;
}

bool LanguageSync::isPending() const
{
    return m_defaults->boolValue(pendingKey).value_or(false);
}

void LanguageSync::setPending(bool pending)
{
    if (pending)
        m_defaults->set(pendingKey, true);
    else
        m_defaults->remove(pendingKey);
}
