/*
 * Converts settings tabs to and from their raw names and gives their translated labels.
 */
#include "ViewModels/App/SettingsTab.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// Must keep the order of the Value enum, because rawValue() uses the enum's number as the index:
// banks is 2 and gives "banks". Changing the order of one alone would swap the names.
constexpr std::array<QStringView, 4> settingsTabRawValues {u"general", u"account", u"banks",
                                                           u"notifications"};

} // namespace

QList<SettingsTab> SettingsTab::allCases()
{
    return {general, account, banks, notifications};
}

std::optional<SettingsTab> SettingsTab::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(settingsTabRawValues, rawValue);
}

QString SettingsTab::rawValue() const
{
    return settingsTabRawValues[m_value].toString();
}

QString SettingsTab::title() const
{
    switch (m_value) {
    case general:
        return AppLanguage::localized("General");
    case account:
        return AppLanguage::localized("Account");
    case banks:
        return AppLanguage::localized("Banks");
    case notifications:
        return AppLanguage::localized("Notifications");
    }
    Q_UNREACHABLE();
}
