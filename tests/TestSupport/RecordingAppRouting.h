// A router that records what the account layer asks of it, installed as the shared router for
// its lifetime.
#pragma once

#include "TestSupport/Unowned.h"
#include "ViewModels/App/AppRouting.h"

#include <QList>
#include <QPair>
#include <QString>

namespace TestSupport {

// Calls that start a session, sign out or connect a bank are logged in public fields, while the
// path and the flags are plain state that the getters hand back. A test can therefore set a field
// beforehand to choose what the caller sees, or read it afterwards.
class RecordingAppRouting final : public AppRouting
{
public:
    RecordingAppRouting() { AppRouting::setShared(unowned<AppRouting>(*this)); }
    // Leaves no shared router at all, not the one installed before, so of two overlapping
    // instances the first to go also uninstalls the other.
    ~RecordingAppRouting() override { AppRouting::setShared(nullptr); }
    RecordingAppRouting(const RecordingAppRouting &) = delete;
    RecordingAppRouting &operator=(const RecordingAppRouting &) = delete;

    void startSession(const QString &accessToken, const QString &refreshToken) override
    {
        sessions.append({accessToken, refreshToken});
    }
    // Only counts: sessions, path and the bank flags keep their values.
    void signOut() override { ++signOuts; }
    QList<AuthRoute> authPath() const override { return path; }
    void setAuthPath(const QList<AuthRoute> &newPath) override { path = newPath; }
    // Raises the disclosure prompt on every call, even after a caller cleared it, but leaves
    // askedDisclosure alone; two calls give bankConnections 2.
    void didConnectBank() override
    {
        ++bankConnections;
        connected = true;
        pendingDisclosure = true;
    }
    bool hasBankConnection() const override { return connected; }
    bool pendingCDRDisclosurePrompt() const override { return pendingDisclosure; }
    void setPendingCDRDisclosurePrompt(bool pending) override { pendingDisclosure = pending; }
    bool didAskDisclosureThisSession() const override { return askedDisclosure; }
    void setDidAskDisclosureThisSession(bool asked) override { askedDisclosure = asked; }

    // Access token first, refresh token second, in call order.
    QList<QPair<QString, QString>> sessions;
    int signOuts = 0;
    QList<AuthRoute> path;
    int bankConnections = 0;
    bool connected = false;
    bool pendingDisclosure = false;
    bool askedDisclosure = false;
};

} // namespace TestSupport
