// What the update-required cover says and does, over the required verdict the shared update
// store holds: the service's own explanation whenever it sent one (an empty one too), else the
// standard sentence in the application's language, and the button that opens the download page.
#pragma once

#include <QObject>
#include <QString>

class UpdateRequired : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString updateHint READ updateHint NOTIFY textsChanged)

public:
    explicit UpdateRequired(QObject *parent = nullptr);

    QString message() const;
    QString updateHint() const;

    // Opens the download page of the held verdict; nothing when no update is required.
    Q_INVOKABLE void update();

Q_SIGNALS:
    void textsChanged();
};
