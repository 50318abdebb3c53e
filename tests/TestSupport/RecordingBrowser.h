// A browser, mail application and file opener that only notes the pages, messages and files it
// is given, and takes them unless told to refuse.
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
    bool openFile(const QUrl &file) override
    {
        files.append(file);
        return opens;
    }

    QList<QUrl> pages;
    QList<QUrl> messages;
    QList<QUrl> files;
    bool opens = true;
};

} // namespace TestSupport
