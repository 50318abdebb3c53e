// Who opens a what's-new call-to-action link in place of the what's-new store's own handler. A
// window that wants its links handled its own way installs one and hands it down to the
// what's-new screens it shows; everywhere else there is none.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class WhatsNewLinkOpener : public QObject
{
    Q_OBJECT
    // Names the window that installed the opener.
    Q_PROPERTY(QString window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit WhatsNewLinkOpener(QObject *parent = nullptr);

    const QString &window() const { return m_window; }
    void setWindow(const QString &window);

    // Hands the link to whoever installed the opener.
    Q_INVOKABLE void open(const QUrl &link);

Q_SIGNALS:
    void windowChanged();
    void openRequested(const QUrl &link);

private:
    QString m_window;
};
