// Carries a finished bank consent from the link handler to the connect-bank screen: the bank's
// consent page ends by opening the application's "bank-connected" link, and its query items are
// what the service needs to finish the connection.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

// Main thread only.
class BankConsentRelay : public QObject
{
    Q_OBJECT

public:
    // The link handler delivers here and every live connect-bank model listens. The application's
    // instance, installed at start-up; tests install their own. Asked for before one is
    // installed, it stops the program.
    static std::shared_ptr<BankConsentRelay> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<BankConsentRelay> relay);

    // The link's query items, name to value (empty when the link had none). Only a connect flow
    // that awaits consent takes them; the others ignore them.
    void deliver(const QMap<QString, QString> &params);

Q_SIGNALS:
    void consentCompleted(const QMap<QString, QString> &params);
};
