// A browser that only notes the pages it is given, and takes them unless told to refuse.
#pragma once

#include "Platform/BrowserOpening.h"

#include <QList>
#include <QUrl>

namespace TestSupport {

class RecordingBrowser final : public BrowserOpening
{
public:
    bool openInBrowser(const QUrl &page) override
    {
        pages.append(page);
        return opens;
    }

    QList<QUrl> pages;
    bool opens = true;
};

} // namespace TestSupport
