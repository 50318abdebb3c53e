// What a locked feature's card says: the perk that unlocks the feature and the perk's price in
// coins on the button that leads to the store. The card neither spends coins nor checks the
// balance; where the button leads is the screen's.
#pragma once

#include "Models/PerkID.h"

#include <QObject>
#include <QString>

class LockedFeature : public QObject
{
    Q_OBJECT
    // The perk's raw value ("cashflow_forecast_7d"). Any other text is refused with a QML warning
    // and changes nothing.
    Q_PROPERTY(QString perk READ perk WRITE setPerk NOTIFY perkChanged)
    // Both follow the language choice.
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString unlockTitle READ unlockTitle NOTIFY textsChanged)

public:
    explicit LockedFeature(QObject *parent = nullptr);

    QString perk() const { return m_perk.rawValue(); }
    void setPerk(const QString &rawValue);

    QString title() const { return m_perk.title(); }
    // "Unlock in Store · " and the price.
    QString unlockTitle() const;

    // The coins the store asks for the perk.
    static int unlockPrice(PerkID perk);

Q_SIGNALS:
    void perkChanged();
    void textsChanged();

private:
    PerkID m_perk = PerkID::cashflowForecast;
};
