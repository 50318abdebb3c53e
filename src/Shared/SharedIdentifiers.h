// The names the application and the widget host share: the application's bundle identifier, the
// preferences suite and the keychain access group they both open.
#pragma once

#include <QString>

#include <optional>

class UserDefaults;

namespace SharedIdentifiers {

// The running deliverable's bundle identifier and access-group prefix as its build gave them:
// BuildInfo's application identifier and prefix unless set here. The widget host sets its own
// identifier once at start-up, before anything opens the shared suite; tests set any values.
QString bundleIdentifier();
void setBundleIdentifier(const QString &identifier);
QString appIdentifierPrefix();
void setAppIdentifierPrefix(const QString &prefix);

// The running deliverable's bundle identifier with one trailing ".Widgets" removed, so both
// deliverables name the application's identifier; none when it is empty.
std::optional<QString> baseBundleIdentifier();
// AppIdentifierPrefix directly followed by the base bundle identifier; none when the prefix is
// missing, empty or an unexpanded build variable ("$(...").
std::optional<QString> appGroupIdentifier();
// The same prefix, the base bundle identifier, then ".shared"; none under the same conditions.
std::optional<QString> sharedKeychainGroup();
// The suite named by appGroupIdentifier(); the standard store when there is none or it cannot be
// opened. Never null.
UserDefaults *sharedDefaults();

} // namespace SharedIdentifiers
