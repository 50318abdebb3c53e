/*
 * Opens a mailto: link with no recipient through the desktop's URL handling.
 */
#include "Platform/MailApplication.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

void openMailApplication()
{
    QDesktopServices::openUrl(QUrl(u"mailto:"_s));
}
