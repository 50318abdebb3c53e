// Reading the links that open a place in the application: the destinations widgets link to and
// the what's-new items. Application only: the widget extension builds links, it never reads them.
//
// Links are read from their text as written (see LinkComponents), because the rules look at the
// letter case: the scheme must be exactly "lumbry" and the host exactly one of DeepLinkHost's.
// Any text that is not a well-formed link gives none.
#pragma once

#include "Shared/DeepLinkRoute.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

namespace LinkParser {

// The schemes whose links the application takes, in lower case: lower-case a link's scheme
// before looking it up, so "LUMBRY:" counts as ours here (the parsers below still refuse it).
const QSet<QString> &appURLSchemes();

// "lumbry://safe-to-spend", "lumbry://budgets" and "lumbry://bills" give their destinations.
// "lumbry://budget" gives the budget named by the first "id" query item when that value is a
// UUID in its 36-character text form (either letter case, kept as written), and the budget list
// otherwise. Every other host, or none, gives none.
std::optional<DeepLinkRoute> parseDeepLink(QStringView link);

// "lumbry://whats-new" gives the value of its first "id" query item, the what's-new item to
// show; none when that item is missing, has no value or an empty one.
std::optional<QString> parseWhatsNewLink(QStringView link);

} // namespace LinkParser
