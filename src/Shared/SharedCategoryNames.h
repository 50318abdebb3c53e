// The category labels the application names categories by, in the suite it shares with the
// widget host. The host has no catalogue of its own: the application leaves its table there, and
// the widgets fill theirs from it, so that a budget is named as the application names it, in the
// language the application shows.
#pragma once

#include "Shared/CategoryName.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>

#include <memory>

class UserDefaults;

namespace SharedCategoryNames {

// A dictionary of category value to label.
inline constexpr QLatin1StringView defaultsKey("categoryNames");

// The table stored in `shared`: the text entries of its dictionary; empty without one.
QHash<QString, QString> stored(const UserDefaults &shared);

// Leaves the table's labels in `shared` now and at each change of the table, while it lives.
void publish(const std::shared_ptr<CategoryName::ListedNames> &names, UserDefaults &shared);

// Fills the table from `shared` now and at each change of the stored labels, made in this process
// or another, while it lives.
void follow(const std::shared_ptr<CategoryName::ListedNames> &names, UserDefaults &shared);

} // namespace SharedCategoryNames
