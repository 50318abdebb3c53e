#include "ViewModels/Settings/BankConnectionStatusTitle.h"

#include "Shared/AppLanguage.h"

QString bankConnectionStatusTitle(BankConnectionStatus status)
{
    switch (status.value()) {
    case BankConnectionStatus::connecting:
        return AppLanguage::localized("Connecting");
    case BankConnectionStatus::connected:
        return AppLanguage::localized("Connected");
    case BankConnectionStatus::disconnected:
        return AppLanguage::localized("Disconnected");
    case BankConnectionStatus::expired:
        return AppLanguage::localized("Expired");
    case BankConnectionStatus::error:
        return AppLanguage::localized("Error");
    }
    Q_UNREACHABLE();
}
