// The maker's own web pages that the help menu, sign-up and settings open.
#pragma once

#include <QUrl>

namespace MakerPages {

QUrl supportPageURL();
QUrl termsPageURL();
QUrl privacyPageURL();

} // namespace MakerPages
