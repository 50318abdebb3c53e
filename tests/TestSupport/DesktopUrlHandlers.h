// Stands in for the desktop's handlers of the given schemes while it exists: every link that
// QDesktopServices::openUrl hands one of them is noted, and nothing leaves the test.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace TestSupport {

class DesktopUrlHandlers : public QObject
{
    Q_OBJECT

public:
    explicit DesktopUrlHandlers(QStringList schemes)
        : m_schemes(std::move(schemes))
    {
        for (const QString &scheme : std::as_const(m_schemes))
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopUrlHandlers() override
    {
        for (const QString &scheme : std::as_const(m_schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }
    DesktopUrlHandlers(const DesktopUrlHandlers &) = delete;
    DesktopUrlHandlers &operator=(const DesktopUrlHandlers &) = delete;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    const QStringList m_schemes;
};

} // namespace TestSupport
