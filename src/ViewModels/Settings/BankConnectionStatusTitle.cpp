/*
 * Turns a bank connection status into its title, looked up through AppLanguage on each call under
 * one shared context string.
 */
#include "ViewModels/Settings/BankConnectionStatusTitle.h"

#include "Shared/AppLanguage.h"

QString bankConnectionStatusTitle(BankConnectionStatus status)
{
    switch (status.value()) {
    case BankConnectionStatus::connecting:
        return AppLanguage::localized("Connecting", "bank connection status");
    case BankConnectionStatus::connected:
        return AppLanguage::localized("Connected", "bank connection status");
    case BankConnectionStatus::disconnected:
        return AppLanguage::localized("Disconnected", "bank connection status");
    case BankConnectionStatus::expired:
        return AppLanguage::localized("Expired", "bank connection status");
    case BankConnectionStatus::error:
        return AppLanguage::localized("Error", "bank connection status");
    }
    // The switch has no default, so a status value added later needs its own case: arriving here
    // is undefined behaviour.
    Q_UNREACHABLE();
}
