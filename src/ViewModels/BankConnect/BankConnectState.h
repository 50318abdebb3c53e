// Where one bank connection stands, as the connect-bank screen renders it: the region picker
// while idle, a spinner on the chosen region while the consent link loads, the consent page, the
// syncing indicator, the connected message, or an error message.
#pragma once

#include <QObject>
#include <QString>

class BankConnectState
{
    Q_GADGET

public:
    enum class Phase {
        // The flow stopped; the screen shows the message.
        error,
        // Nothing is running.
        idle,
        loadingLink,
        // The consent page is open and the callback link is awaited.
        awaitingConsent,
        // The callback is being sent and the connection list polled.
        polling,
        connected,
    };
    Q_ENUM(Phase)

    // Idle.
    BankConnectState() = default;

    static BankConnectState idle();
    static BankConnectState loadingLink();
    static BankConnectState awaitingConsent();
    static BankConnectState polling();
    static BankConnectState connected();
    static BankConnectState error(const QString &message);

    Phase phase() const { return m_phase; }
    // Empty for every phase but error.
    const QString &errorMessage() const { return m_errorMessage; }

    // The same phase, and for errors the same message.
    friend bool operator==(const BankConnectState &, const BankConnectState &) = default;

private:
    BankConnectState(Phase phase, const QString &errorMessage);

    Phase m_phase = Phase::idle;
    QString m_errorMessage;
};
