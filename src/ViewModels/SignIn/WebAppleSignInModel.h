// The "Sign in with Apple" button of the signed-out screens, through the service's web pages:
// a press opens the page in the user's browser with a fresh state, waits for the page's link back
// to the application, exchanges the one-time code it carries for a session and starts that
// session. A link that does not carry the state back is refused before anything is sent.
//
// Main thread only. isWorking is the only exclusion: a press while an attempt runs changes
// nothing. A failure ends in `failure` (with the page's address to copy when no browser took it);
// a user who stops (cancels on the page, cancels the wait
// here, or leaves the screen) sees nothing. Destroying the model ends its waiting attempt as
// cancelled.
#pragma once

#include "Models/LoginResponse.h"
#include "Networking/Requests/AppleSignInIntent.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class WebSignInSession;

class WebAppleSignInModel : public QObject
{
    Q_OBJECT
    // The button is disabled and shows a spinner meanwhile.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // Shown under the button; empty when there is none.
    Q_PROPERTY(QString failure READ failureText NOTIFY failureChanged)
    // The page is open in the browser and the attempt waits for its link. A browser tells nobody
    // when its tab closes, so the button offers to stop waiting meanwhile (cancel()).
    Q_PROPERTY(bool isWaitingForBrowser READ isWaitingForBrowser NOTIFY isWaitingForBrowserChanged)
    // The address of the page no browser took, for the user to copy into one; empty otherwise.
    // Changes with `failure`.
    Q_PROPERTY(QString unopenedPage READ unopenedPageText NOTIFY failureChanged)

public:
    struct Dependencies
    {
        // The web application's origin the page is opened on. None: the production origin.
        std::optional<QUrl> webAppOrigin;
        // Exchanges the page's one-time code for a session. None: the sign-in service on the
        // shared client.
        std::function<QCoro::Task<LoginResponse>(QString code)> exchangeCode;
        // Starts the session. None: the application's router.
        std::function<void(const LoginResponse &)> signIn;
        // Runs after a session started; may be none.
        std::function<void()> onFinished;
    };

    explicit WebAppleSignInModel(AppleSignInIntent intent, Dependencies dependencies = {},
                                 QObject *parent = nullptr);
    ~WebAppleSignInModel() override;

    bool isWorking() const { return m_isWorking; }
    bool isWaitingForBrowser() const { return m_isWaitingForBrowser; }
    std::optional<QString> failure() const { return m_failure.text(); }
    QString failureText() const { return m_failure.textOrEmpty(); }
    QString unopenedPageText() const { return m_unopenedPage.toString(); }

    // Starts an attempt; nothing while one runs.
    Q_INVOKABLE void start();
    // Stops waiting for the page, silently, as closing it would; nothing once its link came back.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void isWorkingChanged();
    void failureChanged();
    void isWaitingForBrowserChanged();

private:
    // The page an attempt with `state` opens.
    QUrl pageAddress(const QString &state) const;
    QCoro::Task<> run(QString state);
    void setWorking(bool working);
    void setWaitingForBrowser(bool waiting);
    void setFailure(const std::optional<LocalizedText> &failure, const QUrl &unopenedPage = {});

    const AppleSignInIntent m_intent;
    const Dependencies m_dependencies;
    const std::unique_ptr<WebSignInSession> m_session;
    // Tells a suspended attempt that the model is gone.
    const std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_isWorking = false;
    bool m_isWaitingForBrowser = false;
    LocalizedMessage m_failure {this, &WebAppleSignInModel::failureChanged};
    QUrl m_unopenedPage;
};
