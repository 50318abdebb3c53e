/*
 * Presents the host's placed widget views as a flat list model. The rows are taken from the host
 * once, at construction, and then follow its two signals through append() and removeWidget(). The
 * list holds plain pointers that data() and removeWidget() read, so a view must stay alive until
 * its row is gone.
 */
#include "Widgets/Host/PlacedWidgetList.h"

#include "Widgets/Host/PlacedWidgetView.h"
#include "Widgets/Host/WidgetHost.h"

PlacedWidgetList::PlacedWidgetList(const WidgetHost &host, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(host.placedViews().cbegin(), host.placedViews().cend())
{
    connect(&host, &WidgetHost::widgetPlaced, this, &PlacedWidgetList::append);
    connect(&host, &WidgetHost::widgetRemoved, this, &PlacedWidgetList::removeWidget);
}

int PlacedWidgetList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlacedWidgetList::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is out of range, has a parent or belongs to another model, so that
    // at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlacedWidgetView *view = m_rows.at(index.row());
    switch (role) {
    case WidgetIdRole:
        return view->widgetId();
    case Qt::DisplayRole:
    case DisplayNameRole:
        return view->displayName();
    case FamilyRole:
        return WidgetFamilies::name(view->placed().family);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlacedWidgetList::roleNames() const
{
    return {{WidgetIdRole, "widgetId"}, {DisplayNameRole, "displayName"}, {FamilyRole, "family"}};
}

void PlacedWidgetList::append(const PlacedWidgetView *view)
{
    const int row = int(m_rows.size());
    // With three rows, the new one is announced as row 3 to 3. The list may change only between
    // the begin and end calls, which attached views rely on.
    beginInsertRows({}, row, row);
    m_rows.append(view);
    endInsertRows();
}

void PlacedWidgetList::removeWidget(const QString &widgetId)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->widgetId() != widgetId)
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
}
