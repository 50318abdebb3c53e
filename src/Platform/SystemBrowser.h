// The desktop's default browser, through the desktop's URL handler (the XDG portal or
// xdg-open, as Qt finds them).
#pragma once

#include "Platform/BrowserOpening.h"

class SystemBrowser final : public BrowserOpening
{
public:
    bool openInBrowser(const QUrl &page) override;
};
