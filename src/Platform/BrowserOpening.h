// Opens a web page in the user's own browser, or a message to write in the user's mail
// application. The desktop's opener needs Qt GUI, which this
// layer does not link: the application gives SystemBrowser, tests give a recording one.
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
};
