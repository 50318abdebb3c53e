// The headers that tell the service which build is calling: the application's sessions and the
// widget host's summary request send the same ones.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace ClientHeaders {

using Header = QPair<QByteArray, QByteArray>;

// "X-Pelfin-Platform", then "X-Pelfin-Distribution" when the base bundle identifier ends with
// "-download" or "-setapp" (tested in that order); no distribution header otherwise.
QList<Header> platform();
// "X-Pelfin-App-Version" with the version unchanged; none without a version.
std::optional<Header> appVersion(const std::optional<QString> &version);
// The running build's short version; none when the build names none.
std::optional<QString> buildVersion();

} // namespace ClientHeaders
