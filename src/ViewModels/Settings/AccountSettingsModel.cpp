/*
 * Presents the signed-in user held by UserStore as read-only values for the settings window. Each
 * getter reads the store when called and nothing is cached here, so forwarding the store's
 * userChanged signal is enough to refresh what is on screen. Without a user the text getters
 * fullName() and email() return an empty string, while summaryName() shows a dash.
 */
#include "ViewModels/Settings/AccountSettingsModel.h"

#include "Services/UserStore.h"
#include "ViewModels/Account/ProfileSummaryText.h"

using namespace Qt::StringLiterals;

AccountSettingsModel::AccountSettingsModel(std::shared_ptr<UserStore> users, QObject *parent)
    : QObject(parent)
    , m_users(std::move(users))
{
    connect(m_users.get(), &UserStore::userChanged, this, &AccountSettingsModel::userChanged);
}

AccountSettingsModel::AccountSettingsModel(QObject *parent)
    : AccountSettingsModel(UserStore::shared(), parent)
{ }

AccountSettingsModel::~AccountSettingsModel() = default;

bool AccountSettingsModel::hasUser() const
{
    return m_users->user().has_value();
}

QString AccountSettingsModel::initials() const
{
    return ProfileSummaryText::initials(m_users->user());
}

QString AccountSettingsModel::fullName() const
{
    const std::optional<UserProfile> &user = m_users->user();
    return user ? user->firstName + u' ' + user->lastName : QString();
}

QString AccountSettingsModel::summaryName() const
{
    return hasUser() ? fullName() : QStringLiteral("—");
}

QString AccountSettingsModel::email() const
{
    const std::optional<UserProfile> &user = m_users->user();
    return user ? user->email : QString();
}

bool AccountSettingsModel::showsPassword() const
{
    const std::optional<UserProfile> &user = m_users->user();
    // Compared with false on purpose: just a held user whose hasPassword equals false hides the
    // row, and having no user gives true.
    return !user || user->hasPassword != false;
}
