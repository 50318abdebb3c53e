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
