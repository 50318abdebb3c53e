// A browser and mail application that only notes the pages and messages it is given, and takes
// them unless told to refuse.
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
    bool openInMailApplication(const QUrl &message) override
    {
        messages.append(message);
        return opens;
    }

    QList<QUrl> pages;
    QList<QUrl> messages;
    bool opens = true;
};

} // namespace TestSupport
