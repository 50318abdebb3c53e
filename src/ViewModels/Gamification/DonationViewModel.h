// The donate screen's model: the charities coins can be given to, the user's past donations with
// the total given so far, and the donation itself. Refreshing the coin balance after a donation
// belongs to the screen, which also tells a refused one through `error`.
//
// Main thread only; bound to its screen: destroying the model stops its requests. Loads may
// overlap and each runs in full. A failed fetch keeps what was shown (a first load stays empty
// with "0.00"), and load() says whether both lists came.
//
// Notifications: charities and history on every assignment; the total, isLoading and error only
// on a real change.
#pragma once

#include "Models/CharityDonation.h"
#include "Models/CharityPartner.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class GamificationService;

class DonationViewModel : public QObject
{
    Q_OBJECT
    // The service's decimal text.
    Q_PROPERTY(QString totalDonated READ totalDonated NOTIFY totalDonatedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Cleared by every load; the model itself never sets a message. Held as its cause, so it
    // reads in the language of the moment; a text written from QML stays as written.
    Q_PROPERTY(QString error READ errorText WRITE setErrorText NOTIFY errorChanged)

public:
    explicit DonationViewModel(std::shared_ptr<GamificationService> service,
                               QObject *parent = nullptr);

    // In the service's order.
    const QList<CharityPartner> &charities() const { return m_charities; }
    // In the service's order, with a donation made here first.
    const QList<CharityDonation> &history() const { return m_history; }
    QString totalDonated() const { return m_totalDonated; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    void setErrorText(const QString &error);
    void setError(const std::optional<LocalizedText> &error);

    // The charities and the history at once, applied in that order; true when both came. Never
    // throws.
    QCoro::Task<bool> load();
    // Gives the coins as given and reads the total again (a failed read keeps the old one).
    // A refusal is the client's error, thrown unchanged, and changes nothing.
    QCoro::Task<> donate(QString charityId, qint64 coins);

Q_SIGNALS:
    void charitiesChanged();
    void historyChanged();
    void totalDonatedChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    void setTotalDonated(const QString &total);
    void setLoading(bool loading);

    const std::shared_ptr<GamificationService> m_service;
    QList<CharityPartner> m_charities;
    QList<CharityDonation> m_history;
    QString m_totalDonated = QStringLiteral("0.00");
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &DonationViewModel::errorChanged};

    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
