// Registers this installation for remote notifications: asks the user once, registers with the
// platform push service while permission holds, and hands each device token to the service,
// without sending the same registration again within a day.
//
// Every step that would reach the platform push service first checks the entitlement, and a
// build without a push service has none: then nothing is asked, registered or stored. Every
// failure is silent. Main thread only; the asking and the sending run as background tasks.
#pragma once

#include "Platform/UserDefaults.h"
#include "Services/PushRegistrationPlatform.h"
#include "Services/SentRegistration.h"

#include <QByteArrayView>
#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Each byte as two lower-case hexadecimal digits, without separators.
QString deviceTokenHex(QByteArrayView bytes);

class PushRegistration
{
public:
    // Sends a registration to the service; throws when the service does not accept it.
    using Send = std::function<QCoro::Task<>(const QString &token, const QString &bundleID)>;

    struct Dependencies
    {
        // None where the system has no push service.
        std::shared_ptr<PushRegistrationPlatform> platform;
        Send send;
        QString bundleIdentifier;

        // Over the shared client and this build's bundle identifier, without a push service.
        static Dependencies standard();
    };

    static constexpr std::chrono::seconds resendInterval {86'400};

    explicit PushRegistration(Dependencies dependencies);

    // The one installed; none stops the program.
    static std::shared_ptr<PushRegistration> shared();
    static void setShared(std::shared_ptr<PushRegistration> registration);

    bool hasPushEntitlement() const;

    // After every sign-in: marks the question asked and forgets the last registration, so that
    // the next token is sent whatever was sent before, then asks in the background and registers
    // when the user allows.
    void requestPermission(UserDefaults *defaults) const;
    // At launch and on every return to the front: asks when never asked, registers when allowed,
    // else nothing.
    QCoro::Task<> refresh(bool isSignedIn, UserDefaults *defaults) const;
    // Sends the token in the background unless the same token and bundle identifier were
    // accepted less than resendInterval before `now`; a registration dated in the future counts
    // as recent. Only an accepted registration is stored, so a failed one is sent with the next
    // token. The defaults must outlive the send.
    void didReceiveDeviceToken(QByteArrayView token, UserDefaults *defaults,
                               const QDateTime &now) const;

    // None when absent or unreadable, which sends the next token.
    static std::optional<SentRegistration> lastSent(const UserDefaults *defaults);

private:
    Dependencies m_dependencies;
};
