// The placed widgets as the gallery lists them, in the order they were placed, so that the
// keyboard reaches each one's window: the desktop's window switcher leaves small tool windows out.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class PlacedWidgetView;
class WidgetHost;

class PlacedWidgetList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { WidgetIdRole = Qt::UserRole + 1, DisplayNameRole, FamilyRole };

    // Follows the host's placing and removing for as long as it stands.
    explicit PlacedWidgetList(const WidgetHost &host, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void append(const PlacedWidgetView *view);
    void removeWidget(const QString &widgetId);

    QList<const PlacedWidgetView *> m_rows;
};
