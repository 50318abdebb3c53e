// The desktop's default browser, through the desktop's URL handler (the XDG portal or
// xdg-open, as Qt finds them).
//
// Only web pages go there: an https address with a host. Anything else is refused with a
// warning: a plain http page could be changed on its way, and a file or another scheme would
// start some other program on behalf of whoever wrote the link. Likewise only mailto: addresses
// go to the mail application.
#pragma once

#include "Platform/BrowserOpening.h"

class SystemBrowser final : public BrowserOpening
{
public:
    bool openInBrowser(const QUrl &page) override;
    bool openInMailApplication(const QUrl &message) override;
};
