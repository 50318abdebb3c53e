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

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array registry {
        SignOutMember {"WidgetStore"_L1, &WidgetStore::clearForSignOut, true},
        SignOutMember {"TokenStore"_L1,
                       [] {
                           TokenStore::shared()->clearForSignOut();
                       }},
        SignOutMember {"PendingAuthStore"_L1, &PendingAuthStore::clearForSignOut},
        SignOutMember {"AppLock"_L1, &AppLock::clearForSignOut},
        SignOutMember {"PlannerPeriodStore"_L1, &PlannerPeriodStore::clearForSignOut},
        SignOutMember {"ReportedZoneStore"_L1, &ReportedZoneStore::clearForSignOut},
        SignOutMember {"FeatureFlagStore"_L1, &FeatureFlagStore::clearForSignOut},
        SignOutMember {"UserStore"_L1, &UserStore::clearForSignOut},
        // What the window shows and where it stands: the next user starts as at a first launch.
        SignOutMember {"TransactionInspector"_L1, &TransactionInspector::clearForSignOut},
        SignOutMember {"TransactionChanges"_L1, &TransactionChanges::clearForSignOut},
        SignOutMember {"TabRouter"_L1, &TabRouter::clearForSignOut},
        SignOutMember {"SettingsRouter"_L1, &SettingsRouter::clearForSignOut},
        SignOutMember {"LocalCache"_L1, &LocalCache::clearForSignOut, true},
        SignOutMember {"TransactionExportFiles"_L1, &TransactionExportFiles::clearForSignOut, true},
        SignOutMember {"APIClient"_L1,
                       [] {
                           if (APIClient::hasShared())
                               APIClient::shared()->clearForSignOut();
                       }},
        SignOutMember {"CoinStore"_L1, &CoinStore::clearForSignOut},
        SignOutMember {"HandoffRedeemer"_L1, &HandoffRedeemer::clearForSignOut},
        SignOutMember {"CurrencyStore"_L1, &CurrencyStore::clearForSignOut},
        SignOutMember {"RecurringExpenseStore"_L1, &RecurringExpenseStore::clearForSignOut},
        SignOutMember {"OffboardedStore"_L1, &OffboardedStore::clearForSignOut},
        SignOutMember {"NotificationPreferenceCache"_L1,
                       &NotificationPreferenceCache::clearForSignOut, true},
        SignOutMember {"AccountDeletionStore"_L1, &AccountDeletionStore::clearForSignOut},
        SignOutMember {"BankRegionStore"_L1, &BankRegionStore::clearForSignOut},
        SignOutMember {"BankConnectViewModel"_L1, &BankConnectViewModel::clearForSignOut},
        SignOutMember {"CategoryStore"_L1, &CategoryStore::clearForSignOut},
        SignOutMember {"LanguageSync"_L1, &LanguageSync::clearForSignOut},
        SignOutMember {"PasskeyPromptStore"_L1, &PasskeyPromptStore::clearForSignOut},
        SignOutMember {"HelpCenter"_L1, &HelpCenter::clearForSignOut},
        SignOutMember {"DashboardViewModel"_L1, &DashboardViewModel::clearForSignOut},
        SignOutMember {"TaxCountrySelection"_L1,
                       [] {
                           TaxCountrySelection::shared()->setChosen(std::nullopt);
                       }},
        // Last: the preference files' logs still hold what the members above removed.
        SignOutMember {"UserDefaults"_L1,
                       [] {
                           UserDefaults::standard()->purgeRemovedValues();
                           SharedIdentifiers::sharedDefaults()->purgeRemovedValues();
                       }},
};

SignOutWalk applicationWalk()
{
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

void SignOutWalk::run()
{
    m_mark.set();
    for (const auto &member : m_members)
        member.clear();
    m_mark.clear();
}

bool SignOutWalk::finishPending()
{
    if (!m_mark.isSet())
        return false;
    qCInfo(lcAuth) << "Finishing a sign-out that the last run did not finish";
    run();
    return true;
}

void clearSignOutRegistry()
{
    applicationWalk().run();
}

bool finishPendingSignOut()
{
    return applicationWalk().finishPending();
}

void clearUserDataLeftOnDisk()
{
    for (const auto &member : registry) {
        if (member.keepsUserDataOnDisk)
            member.clear();
    }
}

void resetSessionForInterfaceTests(const InterfaceTestSwitches &switches, UserDefaults &defaults)
{
    if (!switches.resetSession)
        return;
    clearSignOutRegistry();
    for (const auto &key : {u"didSeeIntro"_s, u"didSetupBudgets"_s, u"budgetTiles"_s})
        defaults.remove(key);
}
