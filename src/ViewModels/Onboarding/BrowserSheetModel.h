// The browser sheet: sends the user to a page of the service in the desktop's browser. With
// returnsToApp the sheet waits for the page to come back through the application's link, says
// so with a Cancel link, hands the link to the application's link router and asks to be closed;
// without it the page opens and the sheet asks to be closed at once.
//
// The attempt outlives the sheet: a sheet closed from outside cancels its attempt, and the
// attempt still calls endedWithoutLink. Only https pages are handed to the desktop.
//
// Main thread only.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class BrowserOpening;
class WebSignInSession;

class BrowserSheetModel
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Set before the sheet is shown; later changes take no effect.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY requestChanged)
    Q_PROPERTY(bool returnsToApp READ returnsToApp WRITE setReturnsToApp NOTIFY requestChanged)
    // The host of the link the page comes back with ("bank-connected").
    Q_PROPERTY(QString callbackHost READ callbackHost WRITE setCallbackHost NOTIFY requestChanged)
    // A function without arguments, called once when an attempt ends without the link: cancelled,
    // the sheet closed from outside, too old, or the page could not be opened. Null or undefined
    // for none; anything else is refused with a QML warning.
    Q_PROPERTY(QJSValue endedWithoutLink READ endedWithoutLink WRITE setEndedWithoutLink NOTIFY
                       endedWithoutLinkChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    // What the sheet reaches outside itself. The web session comes from WebSignInSession.
    struct Dependencies
    {
        std::shared_ptr<BrowserOpening> browser;
        // The application's link router.
        std::function<void(const QUrl &link)> openLink;
    };

    // Over its installed wiring.
    explicit BrowserSheetModel(QObject *parent = nullptr);
    ~BrowserSheetModel() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool returnsToApp() const { return m_returnsToApp; }
    void setReturnsToApp(bool returnsToApp);
    QString callbackHost() const { return m_callbackHost; }
    void setCallbackHost(const QString &host);
    QJSValue endedWithoutLink() const { return m_endedWithoutLink; }
    void setEndedWithoutLink(const QJSValue &action);
    bool waiting() const { return m_waiting; }

    // The Cancel link: ends the waiting attempt without a link; nothing when none waits. The
    // sheet closes when the attempt has ended.
    Q_INVOKABLE void cancel();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void requestChanged();
    void endedWithoutLinkChanged();
    void waitingChanged();
    // The sheet is done; whoever presented it closes it.
    void closeRequested();

private:
    void finish();

    const Dependencies m_dependencies;
    QUrl m_url;
    bool m_returnsToApp = false;
    QString m_callbackHost;
    QJSValue m_endedWithoutLink;
    bool m_waiting = false;
    // Set while the sheet is destroyed, when it no longer answers its attempt's end.
    bool m_closing = false;
    std::shared_ptr<WebSignInSession> m_session;
};
