// The desktop's default browser, through the desktop's URL handler (the XDG portal or
// xdg-open, as Qt finds them).
//
// Only web pages go there: an https address with a host. Anything else is refused with a
// warning: a plain http page could be changed on its way, and a file or another scheme would
// start some other program on behalf of whoever wrote the link. Likewise only mailto: addresses
// go to the mail application, and only local files to the application of their type.
//
// The desktop's opener starts xdg-open and reports success whether or not anything handles the
// address, so a message or a file goes out only when an application is registered for it in the
// XDG MIME associations (mimeapps.list, mimeinfo.cache): for mailto:, or for the file's type, one
// of its aliases or a type it belongs to (a CSV file is also plain text), as the desktop's own
// lookup goes. Without one the hand-over fails at once.
#pragma once

#include "Platform/BrowserOpening.h"

#include <QStringList>

class SystemBrowser final : public BrowserOpening
{
public:
    // The user's and the system's XDG configuration and data directories.
    SystemBrowser();
    // Looks for the associations under these directories only (tests).
    SystemBrowser(QStringList configDirectories, QStringList dataDirectories);

    bool openInBrowser(const QUrl &page) override;
    bool openInMailApplication(const QUrl &message) override;
    bool openFile(const QUrl &file) override;

private:
    // Whether an association names an application for one of the MIME types.
    bool hasApplicationFor(const QStringList &types) const;

    QStringList m_configDirectories;
    QStringList m_dataDirectories;
};
