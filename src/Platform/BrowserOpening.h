// Opens a web page in the user's own browser. The desktop's opener needs Qt GUI, which this
// layer does not link: the application gives SystemBrowser, tests give a recording one.
#pragma once

#include <QUrl>

class BrowserOpening
{
public:
    virtual ~BrowserOpening() = default;

    // False when no browser took the page. Never blocks on the browser itself.
    virtual bool openInBrowser(const QUrl &page) = 0;
};
