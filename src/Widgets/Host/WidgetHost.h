// The widget host's state: the bundle's widgets, the placed ones with their timelines, the
// gallery and the configuration. The windows that show them are the QML's; this decides.
#pragma once

#include "Widgets/Host/PlacedWidgetStore.h"
#include "Widgets/Host/PlacedWidgetView.h"
#include "Widgets/WidgetDescriptor.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class WidgetHost : public QObject
{
    Q_OBJECT
    // Per widget of the bundle, in its order: kind, displayName, description, configurable and
    // per family a preview face of the sample, drawn plainly.
    Q_PROPERTY(QVariantList gallery READ gallery NOTIFY galleryChanged)
    Q_PROPERTY(QVariant palette READ palette NOTIFY galleryChanged)
    Q_PROPERTY(QString symbolFont READ symbolFont CONSTANT)
    // What went wrong with the placed widgets' file, for the gallery to say; empty when nothing.
    Q_PROPERTY(QString storeError READ storeError NOTIFY storeErrorChanged)
    // The budgets widget's choices, from what is stored: [{id, name}], "Most at risk" first.
    // They change when a placed widget's timeline brings (and stores) a new summary.
    // The placed widgets, for the gallery to list (PlacedWidgetList).
    Q_PROPERTY(QAbstractItemModel *placedWidgets READ placedWidgets CONSTANT)
    Q_PROPERTY(QVariantList budgetChoices READ budgetChoices NOTIFY budgetChoicesChanged)
    // Whether another widget may be placed: the placed widgets' file holds a bounded number.
    Q_PROPERTY(bool canPlace READ canPlace NOTIFY canPlaceChanged)
    // The height of the strip above a placed widget's face that holds its hover buttons, which
    // placing keeps clear of other widgets.
    Q_PROPERTY(int hoverStrip READ hoverStrip CONSTANT)

public:
    using Opener = std::function<void(const QUrl &)>;

    // `open` receives only links WidgetLinks::mayOpen accepts.
    WidgetHost(QList<WidgetDescriptor> descriptors, PlacedWidgetStore store, Opener open,
               QObject *parent = nullptr);

    // Reads the placed widgets and starts each one's timeline.
    void start();

    const QList<WidgetDescriptor> &descriptors() const { return m_descriptors; }
    const QList<PlacedWidgetView *> &placedViews() const { return m_views; }
    PlacedWidgetView *view(const QString &widgetId) const;
    QAbstractItemModel *placedWidgets() const { return m_placedWidgets; }

    QVariantList gallery() const;
    QVariant palette() const;
    QString symbolFont() const;
    QString storeError() const { return m_storeError; }

    bool canPlace() const;
    static int hoverStrip();
    // Places a widget of the kind and family (one the kind offers), configured with its default;
    // gives its id, or an empty text when the kind does not offer the family or no widget more
    // may be placed.
    Q_INVOKABLE QString place(const QString &kind, const QString &family);
    Q_INVOKABLE void remove(const QString &widgetId);
    Q_INVOKABLE void move(const QString &widgetId, int x, int y);
    QVariantList budgetChoices() const;
    Q_INVOKABLE QString chosenBudget(const QString &widgetId) const;
    // Keeps the choice with the widget and asks for a timeline with it. A choice no longer
    // offered is refused (false) and changes nothing.
    Q_INVOKABLE bool configure(const QString &widgetId, const QString &entityId);
    Q_INVOKABLE void openLink(const QUrl &link);
    // A second launch asked for the gallery: the windows show it.
    void requestGallery() { Q_EMIT galleryRequested(); }

    void reloadAllTimelines();
    void reloadTimelines(const QString &kind);
    // After a suspend, or a change of clock or zone: the entries due now, reloads overdue.
    void wakeAll();
    void setColorScheme(Palette::ColorScheme scheme);
    void setSessionLocked(bool locked);
    // Draws every face again: the minute turned or the language changed.
    void redrawAll();

Q_SIGNALS:
    void widgetPlaced(PlacedWidgetView *view);
    void widgetRemoved(const QString &widgetId);
    void galleryRequested();
    void galleryChanged();
    void storeErrorChanged();
    void budgetChoicesChanged();
    void canPlaceChanged();

private:
    const WidgetDescriptor *descriptor(const QString &kind) const;
    PlacedWidgetView *add(const PlacedWidget &placed);
    void save();
    void setStoreError(const QString &error);

    QList<WidgetDescriptor> m_descriptors;
    PlacedWidgetStore m_store;
    Opener m_open;
    QList<PlacedWidgetView *> m_views;
    QAbstractItemModel *m_placedWidgets;
    // Placed widgets of a kind or size this bundle does not offer: kept in the file, not shown.
    QList<PlacedWidget> m_unshown;
    PlacedWidgetView::Drawing m_drawing;
    QString m_storeError;
};
