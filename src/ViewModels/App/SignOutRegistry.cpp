/*
 * Lists what a sign-out wipes and walks through it between setting and clearing an on-disk mark. A
 * member that reports false leaves the mark in place, and the launch-time entry point finds it and
 * repeats the whole list. The start of a session uses the same table in another way: it clears
 * only the entries flagged as keeping user data on disk, and leaves the mark alone.
 */
#include "ViewModels/App/SignOutRegistry.h"

#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"
#include "Services/AccountDeletionStore.h"
#include "Services/BankRegionStore.h"
#include "Services/CategoryStore.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/LanguageSync.h"
#include "Services/NotificationPreferenceCache.h"
#include "Services/OffboardedStore.h"
#include "Services/OnboardingKeys.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PendingAuthStore.h"
#include "Services/PlannerPeriodStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReportedZoneStore.h"
#include "Services/TokenStore.h"
#include "Services/TransactionExportFiles.h"
#include "Services/UserStore.h"
#include "Services/WidgetStore.h"
#include "Shared/SharedIdentifiers.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/InterfaceTestSwitches.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A member whose wipe cannot fail.
template<auto wipe> bool alwaysDone()
{
    // The wipe is a template argument, not a parameter, so each instantiation is a plain function
    // whose address fits SignOutMember::clear.
    wipe();
    return true;
}

// Built at compile time, so the span handed out by signOutRegistry() stays valid for the whole
// run. An entry without a third value has keepsUserDataOnDisk false and is passed over when a
// session starts.
constexpr std::array registry {
        SignOutMember {"WidgetStore"_L1, &WidgetStore::clearForSignOut, true},
        SignOutMember {"TokenStore"_L1,
                       [] {
                           // The store is looked up when the walk gets here, not when the table is
                           // built. Its answer is passed on, so a failed wipe keeps the mark set.
                           // The lambda must stay without captures to convert to the function
                           // pointer.
                           return TokenStore::shared()->clearForSignOut();
                       }},
        SignOutMember {"PendingAuthStore"_L1, &alwaysDone<&PendingAuthStore::clearForSignOut>},
        SignOutMember {"AppLock"_L1, &alwaysDone<&AppLock::clearForSignOut>},
        SignOutMember {"PlannerPeriodStore"_L1, &alwaysDone<&PlannerPeriodStore::clearForSignOut>},
        SignOutMember {"ReportedZoneStore"_L1, &alwaysDone<&ReportedZoneStore::clearForSignOut>},
        SignOutMember {"FeatureFlagStore"_L1, &alwaysDone<&FeatureFlagStore::clearForSignOut>},
        SignOutMember {"UserStore"_L1, &alwaysDone<&UserStore::clearForSignOut>},
        // What the window shows and where it stands: the next user starts as at a first launch.
        SignOutMember {"TransactionInspector"_L1,
                       &alwaysDone<&TransactionInspector::clearForSignOut>},
        SignOutMember {"TransactionChanges"_L1, &alwaysDone<&TransactionChanges::clearForSignOut>},
        SignOutMember {"TabRouter"_L1, &alwaysDone<&TabRouter::clearForSignOut>},
        SignOutMember {"SettingsRouter"_L1, &alwaysDone<&SettingsRouter::clearForSignOut>},
        SignOutMember {"PresentedSheets"_L1, &alwaysDone<&PresentedSheets::clearForSignOut>},
        SignOutMember {"LocalCache"_L1, &LocalCache::clearForSignOut, true},
        SignOutMember {"TransactionExportFiles"_L1,
                       &alwaysDone<&TransactionExportFiles::clearForSignOut>, true},
        SignOutMember {"APIClient"_L1,
                       [] {
                           // A walk may run while no client is installed; the member then has
                           // nothing to clear and counts as done.
                           if (APIClient::hasShared())
                               APIClient::shared()->clearForSignOut();
                           return true;
                       }},
        SignOutMember {"CoinStore"_L1, &alwaysDone<&CoinStore::clearForSignOut>},
        SignOutMember {"HandoffRedeemer"_L1, &alwaysDone<&HandoffRedeemer::clearForSignOut>},
        SignOutMember {"CurrencyStore"_L1, &alwaysDone<&CurrencyStore::clearForSignOut>},
        SignOutMember {"RecurringExpenseStore"_L1,
                       &alwaysDone<&RecurringExpenseStore::clearForSignOut>},
        SignOutMember {"OffboardedStore"_L1, &alwaysDone<&OffboardedStore::clearForSignOut>},
        SignOutMember {"NotificationPreferenceCache"_L1,
                       &alwaysDone<&NotificationPreferenceCache::clearForSignOut>, true},
        SignOutMember {"AccountDeletionStore"_L1,
                       &alwaysDone<&AccountDeletionStore::clearForSignOut>},
        SignOutMember {"BankRegionStore"_L1, &alwaysDone<&BankRegionStore::clearForSignOut>},
        SignOutMember {"BankConnectViewModel"_L1,
                       &alwaysDone<&BankConnectViewModel::clearForSignOut>},
        SignOutMember {"CategoryStore"_L1, &alwaysDone<&CategoryStore::clearForSignOut>},
        SignOutMember {"LanguageSync"_L1, &alwaysDone<&LanguageSync::clearForSignOut>},
        SignOutMember {"PasskeyPromptStore"_L1, &alwaysDone<&PasskeyPromptStore::clearForSignOut>},
        SignOutMember {"HelpCenter"_L1, &alwaysDone<&HelpCenter::clearForSignOut>},
        SignOutMember {"DashboardViewModel"_L1, &alwaysDone<&DashboardViewModel::clearForSignOut>},
        SignOutMember {"TaxCountrySelection"_L1,
                       [] {
                           TaxCountrySelection::shared()->setChosen(std::nullopt);
                           return true;
                       }},
        // Last: the preference files' logs still hold what the members above removed. The widget
        // host reads the shared suite whenever it draws, and a purge it is in the way of empties
        // the log at the next write's checkpoint: not worth another walk.
        SignOutMember {"UserDefaults"_L1,
                       [] {
                           UserDefaults::standard()->purgeRemovedValues();
                           SharedIdentifiers::sharedDefaults()->purgeRemovedValues();
                           return true;
                       }},
};

SignOutWalk applicationWalk()
{
    // A new walk is made for each call. What ties one run to the next is the file on disk, not
    // this object.
    return {registry, SignOutMark::standard()};
}

} // namespace

std::span<const SignOutMember> signOutRegistry()
{
    return registry;
}

SignOutWalk::SignOutWalk(std::span<const SignOutMember> members, SignOutMark mark)
    : m_members(members)
    , m_mark(std::move(mark))
{ }

bool SignOutWalk::run()
{
    // On a repeated walk the mark is there already and is replaced by the same empty file.
    m_mark.set();
    QStringList undone;
    // A failure does not end the loop. If only TokenStore answers false, the members after it are
    // still wiped, undone holds "TokenStore", and the mark stays.
    for (const auto &member : m_members) {
        if (!member.clear())
            undone << QString(member.name);
    }
    if (!undone.isEmpty()) {
        qCWarning(lcAuth) << "The sign-out is not finished:" << undone
                          << "still hold what they keep of the user; the next launch walks again";
        return false;
    }
    // The result is not used: every member is done by now, so a mark that could not be removed
    // costs no more than another whole walk at the next launch.
    m_mark.clear();
    return true;
}

bool SignOutWalk::finishPending()
{
    if (!m_mark.isSet())
        return false;
    qCInfo(lcAuth) << "Finishing a sign-out that the last run did not finish";
    // The result of this walk is dropped, so the true below means that a walk was made, not that
    // each member finished. If one failed again, the mark is still set for the next launch.
    run();
    return true;
}

void clearSignOutRegistry()
{
    // The result can go unused because run() has logged the members that failed and left the mark
    // for the next launch.
    static_cast<void>(applicationWalk().run());
}

bool finishPendingSignOut()
{
    return applicationWalk().finishPending();
}

void clearUserDataLeftOnDisk()
{
    // Goes over the table directly instead of making a walk, so a failure here leaves no mark and
    // does not cause a walk at the next launch.
    for (const auto &member : registry) {
        if (member.keepsUserDataOnDisk)
            static_cast<void>(member.clear());
    }
}

void resetSessionForInterfaceTests(const InterfaceTestSwitches &switches, UserDefaults &defaults)
{
    // This check keeps an ordinary launch from wiping the session.
    if (!switches.resetSession)
        return;
    clearSignOutRegistry();
    for (const auto &key :
         {OnboardingKeys::didSeeIntro, OnboardingKeys::didSetupBudgets, u"budgetTiles"_s})
        defaults.remove(key);
}
