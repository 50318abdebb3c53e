// Owner authentication through the polkit authority: CheckAuthorization of one of our own
// actions, whose policy asks the active user for their own password (auth_self). The desktop's
// authentication agent shows the prompt with the action's message and checks the password.
#pragma once

#include "Platform/OwnerAuthentication.h"
#include "Platform/PolkitSubject.h"

#include <QDBusConnection>

#include <optional>

class PolkitOwnerAuthentication final : public OwnerAuthentication
{
public:
    // The authority on the system bus, asked about this process.
    PolkitOwnerAuthentication();
    // The authority on `bus`, asked about `subject`; without a subject nothing can be evaluated.
    PolkitOwnerAuthentication(const QDBusConnection &bus,
                              const std::optional<PolkitSubject> &subject);

    // True when the authority knows the action and would grant it, at once or after a prompt.
    QCoro::Task<bool> canEvaluate(const QString &actionId) override;
    // A withdrawn prompt is cancelled with the authority (CancelCheckAuthorization).
    QCoro::Task<Outcome> evaluate(const QString &actionId, Async::CancellationToken token) override;

private:
    QDBusConnection m_bus;
    std::optional<PolkitSubject> m_subject;
};
