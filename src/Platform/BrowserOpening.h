// Opens a web page in the user's own browser, a message to write in the user's mail
// application, or a file in the application the desktop uses for its type. The desktop's opener
// needs Qt GUI, which this layer does not link: the application gives SystemBrowser, tests give a
// recording one.
#pragma once

#include <QUrl>

class BrowserOpening
{
public:
    virtual ~BrowserOpening() = default;

    // False when no browser took the page. Never blocks on the browser itself.
    virtual bool openInBrowser(const QUrl &page) = 0;
    // False when no mail application took the message (a mailto: address). Never blocks on the
    // application itself.
    virtual bool openInMailApplication(const QUrl &message) = 0;
    // False when no application took the file (a local file). Never blocks on the application
    // itself.
    virtual bool openFile(const QUrl &file) = 0;
};
