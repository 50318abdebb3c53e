// Where the user's data may travel: over https to any host, and over plain http only to this
// computer in a development build, whose fake service and local collectors have no certificate.
// A release build never sends in the clear, also not to a loopback address, which any local
// process may be listening on.
#pragma once

#include <QUrl>

namespace SecureTransport {

// Whether requests to the URL may carry data in a build of the given kind. "localhost" (any
// letter case) and the loopback addresses count as this computer; the URL's other parts are not
// looked at.
bool allows(const QUrl &url, bool isReleaseBuild);

} // namespace SecureTransport
