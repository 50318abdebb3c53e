// Hands something the user asked for to the desktop (a page to show in the browser, a message to
// write in the mail application, a file to open in the application of its type) and keeps whether
// the desktop took it: a view then says that nothing opened and offers another way (to copy what
// the hand-over carried, to save the file), instead of a press that ends in nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class BrowserOpening;

class DesktopHandover : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The last hand-over found no application to take it.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    using QObject::QObject;

    // What every hand-over goes through: the desktop's own opener, unless a test replaced it
    // (none puts the desktop's back).
    static std::shared_ptr<BrowserOpening> opener();
    static void setOpener(std::shared_ptr<BrowserOpening> opener);

    bool failed() const { return m_failed; }

    // Hands a web page to the user's browser.
    Q_INVOKABLE void openPage(const QUrl &page);
    // Hands a mailto: address to the mail application.
    Q_INVOKABLE void composeMail(const QString &message);
    // Hands a local file to the application the desktop opens its type with.
    Q_INVOKABLE void openFile(const QUrl &file);

Q_SIGNALS:
    void failedChanged();

private:
    void setFailed(bool failed);

    bool m_failed = false;
};
