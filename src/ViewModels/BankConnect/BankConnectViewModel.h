// The model behind the connect-bank screen (the onboarding bank step, and the sheet that connects
// a bank from the main window). It drives one connection from start to finish: fetches the
// consent link of the chosen region for the screen to open in the browser, takes the parameters
// of the "bank-connected" link the bank's consent page ends with, hands them to the service, and
// polls the connection list until a bank is connected; then it announces the connection
// (analytics, widget reload) and tells the application's router.
//
// Main thread only. All work is bound to the model: destroying it stops everything it runs.
// There is one poller at a time: a newer callback, the closed consent page's check and sign-out
// stop the running one, so a poll never outlives its screen or reports a bank to the next user.
#pragma once

#include "Models/BankConnection.h"
#include "Platform/Async.h"
#include "ViewModels/BankConnect/BankConnectState.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AuthLinkServicing;
class BankingService;

// How the connection flow tells time and waits; tests drive both by hand.
struct BankConnectClock
{
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
    // Throws Async::Cancelled as soon as the token is cancelled.
    Async::Sleep sleep = &Async::sleep;
};

class BankConnectViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BankConnectState::Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // The screen shows its waiting-for-consent page while this is true; closing it writes false.
    Q_PROPERTY(bool showConsentSheet READ showConsentSheet WRITE setShowConsentSheet NOTIFY
                       showConsentSheetChanged)
    // The last consent link that passed the check; empty before the first.
    Q_PROPERTY(QUrl consentURL READ consentURL NOTIFY consentURLChanged)
    // The connected bank has not delivered its first data yet.
    Q_PROPERTY(bool isAwaitingFirstData READ isAwaitingFirstData NOTIFY isAwaitingFirstDataChanged)
    // The latest callback was not taken by the service; polling went on regardless.
    Q_PROPERTY(bool callbackFailed READ callbackFailed NOTIFY callbackFailedChanged)
    // The region whose consent link is being fetched (the screen's spinner); empty otherwise.
    Q_PROPERTY(QString connectingRegion READ connectingRegion NOTIFY connectingRegionChanged)

public:
    // The consent link comes from authLinks; the callback and the connection list go through the
    // service. The model takes the callbacks BankConsentRelay::shared() delivers while it lives
    // and awaits consent.
    BankConnectViewModel(std::shared_ptr<AuthLinkServicing> authLinks,
                         std::shared_ptr<BankingService> service, BankConnectClock clock = {},
                         QObject *parent = nullptr);

    const BankConnectState &state() const { return m_state; }
    // The screen writes idle when its consent page closed without a callback link.
    void setState(const BankConnectState &state);
    BankConnectState::Phase phase() const { return m_state.phase(); }
    QString errorMessage() const { return m_state.errorMessage(); }

    bool showConsentSheet() const { return m_showConsentSheet; }
    void setShowConsentSheet(bool show);
    QUrl consentURL() const { return m_consentURL; }
    bool isAwaitingFirstData() const { return m_isAwaitingFirstData; }
    bool callbackFailed() const { return m_callbackFailed; }
    QString connectingRegion() const { return m_connectingRegion.value_or(QString()); }

    // The connected message's texts, in the application's language at the moment of the call.
    static QString connectedHeadline();
    static QString connectedDetail();
    static QString awaitingDataHeadline();
    static QString awaitingDataDetail();
    // What the connected state shows: the awaiting-data texts while the first data is on its
    // way, else the connected ones.
    Q_INVOKABLE QString connectedStateHeadline() const;
    Q_INVOKABLE QString connectedStateDetail() const;

    // Fetches the consent link of the region (the service picks one when there is none) and
    // raises showConsentSheet; the suggested region only goes with the analytics event. Does
    // nothing while a link is loading. Never throws: a failure ends in the error state.
    QCoro::Task<> connect(std::optional<QString> region,
                          std::optional<QString> suggestedRegion = std::nullopt);
    // The callback link's parameters: closes the consent page, stops any running poller and
    // starts a new one, which sends the parameters to the service and polls every 3 s, for up
    // to 120 s, until a bank is connected.
    void handleCallback(const QMap<QString, QString> &params);
    // The screen's consent page closed. Without a callback link (still awaiting consent) the
    // flow returns to idle and looks once for a bank that got connected anyway.
    QCoro::Task<> consentSheetClosed();
    // The look itself: a connected bank is announced as if its callback had come; none is
    // reported as a cancelled consent. Never throws.
    QCoro::Task<> checkAfterConsentDismissed();

    // Stops every model's poller and pending announcement: a bank the previous user connected is
    // never announced into the next session. Synchronous from the main thread, else queued there.
    static void clearForSignOut();

Q_SIGNALS:
    void stateChanged();
    void showConsentSheetChanged();
    void consentURLChanged();
    void isAwaitingFirstDataChanged();
    void callbackFailedChanged();
    void connectingRegionChanged();

private:
    // Stops the running poller or check and starts the token of the next one.
    Async::CancellationToken startConnectionWork();
    QCoro::Task<> completeConsent(QMap<QString, QString> params, Async::CancellationToken work,
                                  Async::CancellationToken session);
    QCoro::Task<> pollForConnection(Async::CancellationToken work,
                                    Async::CancellationToken session);
    // None when the request failed.
    QCoro::Task<std::optional<QList<BankConnection>>>
    listConnections(Async::CancellationToken work);
    QCoro::Task<> markConnected(QList<BankConnection> connections, QString route,
                                Async::CancellationToken work, Async::CancellationToken session);

    void failLinkRequest(const LocalizedText &message);
    void setConsentURL(const QUrl &url);
    void setAwaitingFirstData(bool awaiting);
    void setCallbackFailed(bool failed);
    void setConnectingRegion(const std::optional<QString> &region);

    const std::shared_ptr<AuthLinkServicing> m_authLinks;
    const std::shared_ptr<BankingService> m_service;
    const BankConnectClock m_clock;
    BankConnectState m_state;
    bool m_showConsentSheet = false;
    QUrl m_consentURL;
    bool m_isAwaitingFirstData = false;
    bool m_callbackFailed = false;
    std::optional<QString> m_connectingRegion;
    // The poller, or the check after a closed consent page.
    Async::CancellationScope m_connectionWork;
    // Cancels m_connectionWork at sign-out; replaced with every new piece of work.
    Async::CancellationRegistration m_signOutRegistration;
    // Last: destroying the model stops the link request first, then the connection work.
    Async::CancellationScope m_lifetime;
};
