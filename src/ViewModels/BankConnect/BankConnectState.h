// Where one bank connection stands, as the connect-bank screen renders it: the region picker
// while idle, a spinner on the chosen region while the consent link loads, the consent page, the
// syncing indicator, the connected message, or an error message.
#pragma once

#include "Shared/LocalizedText.h"

#include <QObject>
#include <QString>

#include <optional>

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
    static BankConnectState error(const LocalizedText &message);

    Phase phase() const { return m_phase; }
    // In the language chosen at the call; empty for every phase but error.
    QString errorMessage() const;

    // The same phase, and for errors the same message as it reads now.
    friend bool operator==(const BankConnectState &a, const BankConnectState &b)
    {
        return a.m_phase == b.m_phase && a.errorMessage() == b.errorMessage();
    }

private:
    BankConnectState(Phase phase, std::optional<LocalizedText> errorMessage);

    Phase m_phase = Phase::idle;
    std::optional<LocalizedText> m_errorMessage;
};
