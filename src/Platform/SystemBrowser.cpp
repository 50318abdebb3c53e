#include "Platform/SystemBrowser.h"

#include "Platform/Logging.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

bool SystemBrowser::openInBrowser(const QUrl &page)
{
    if (!page.isValid() || page.scheme() != u"https"_s || page.host().isEmpty()) {
        qCWarning(lcPlatform).noquote() << "Not opening" << Logging::schemeAndHost(page)
                                        << "in the browser: only https pages open there";
        return false;
    }
    return QDesktopServices::openUrl(page);
}

bool SystemBrowser::openInMailApplication(const QUrl &message)
{
    if (!message.isValid() || message.scheme() != u"mailto"_s) {
        qCWarning(lcPlatform).noquote() << "Not opening" << Logging::schemeAndHost(message)
                                        << "in the mail application: only mailto: goes there";
        return false;
    }
    return QDesktopServices::openUrl(message);
}
