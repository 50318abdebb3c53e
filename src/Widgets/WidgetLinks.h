// The links from a widget into the application, and which links a click may open.
#pragma once

#include <QString>
#include <QUrl>

namespace WidgetLinks {

QUrl bills();
QUrl budgets();
QUrl safeToSpend();
// "lumbry://budget?id=" and the id, percent-encoded as a query value so that an id holding "&",
// "#" or "=" names that budget and nothing more.
QUrl budget(const QString &id);

// Only the application's own links and https pages leave the widget host: an update link of
// any other scheme (a file, a command handler) is never opened.
bool mayOpen(const QUrl &url);

} // namespace WidgetLinks
