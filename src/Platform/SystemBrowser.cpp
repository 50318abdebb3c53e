#include "Platform/SystemBrowser.h"

#include <QDesktopServices>

bool SystemBrowser::openInBrowser(const QUrl &page)
{
    return QDesktopServices::openUrl(page);
}
