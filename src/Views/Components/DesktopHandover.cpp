/*
 * Passes a page, message or file to the current opener and keeps the outcome in one flag. Each
 * hand-over overwrites it, so a success clears an earlier failure.
 */
#include "Views/Components/DesktopHandover.h"

#include "Platform/SystemBrowser.h"

namespace {

std::shared_ptr<BrowserOpening> &replacedOpener()
{
    static std::shared_ptr<BrowserOpening> opener;
    return opener;
}

} // namespace

std::shared_ptr<BrowserOpening> DesktopHandover::opener()
{
    if (const auto &replaced = replacedOpener())
        return replaced;
    // Made on the first call that finds no replacement, then shared by later ones.
    static const auto desktop = std::make_shared<SystemBrowser>();
    return desktop;
}

void DesktopHandover::setOpener(std::shared_ptr<BrowserOpening> opener)
{
    replacedOpener() = std::move(opener);
}

void DesktopHandover::openPage(const QUrl &page)
{
    setFailed(!opener()->openInBrowser(page));
}

void DesktopHandover::composeMail(const QString &message)
{
    setFailed(!opener()->openInMailApplication(QUrl(message)));
}

void DesktopHandover::openFile(const QUrl &file)
{
    setFailed(!opener()->openFile(file));
}

void DesktopHandover::setFailed(bool failed)
{
    // A second failure in a row emits nothing.
    if (m_failed == failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}
