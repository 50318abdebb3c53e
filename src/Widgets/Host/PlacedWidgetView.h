// One placed widget as its window draws it: the face of the entry due now, redacted while the
// session is locked or while it shows the sample.
#pragma once

#include "Widgets/Host/PlacedWidget.h"
#include "Widgets/Host/WidgetTimelineSchedule.h"
#include "Widgets/WidgetDescriptor.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class PlacedWidgetView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString widgetId READ widgetId CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(bool configurable READ configurable CONSTANT)
    Q_PROPERTY(QUrl component READ component CONSTANT)
    Q_PROPERTY(QSize size READ size CONSTANT)
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVariantMap face READ face NOTIFY faceChanged)
    Q_PROPERTY(bool redacted READ redacted NOTIFY faceChanged)
    Q_PROPERTY(QVariant palette READ palette NOTIFY faceChanged)
    Q_PROPERTY(QString status READ status NOTIFY faceChanged)

public:
    struct Drawing
    {
        Palette::ColorScheme scheme = Palette::ColorScheme::light;
        bool sessionLocked = false;
    };

    // The clock and zone are those of the descriptor's provider.
    PlacedWidgetView(PlacedWidget placed, WidgetDescriptor descriptor, QObject *parent = nullptr);

    const PlacedWidget &placed() const { return m_placed; }
    WidgetTimelineSchedule &schedule() { return *m_schedule; }

    QString widgetId() const { return m_placed.id; }
    QString kind() const { return m_placed.kind; }
    QString displayName() const { return m_descriptor.displayName; }
    bool configurable() const { return m_descriptor.isConfigurable; }
    QUrl component() const { return m_descriptor.component; }
    QSize size() const { return WidgetFamilies::size(m_placed.family); }
    QPoint position() const { return m_placed.position; }
    QVariantMap face() const { return m_face; }
    bool redacted() const;
    QVariant palette() const;
    // What a screen reader says of the widget after its name: why its figures are hidden, the
    // message it shows in their place, or how fresh they are.
    QString status() const;

    void setPosition(QPoint position);
    void setEntity(const std::optional<BudgetEntity> &entity);
    // Works the face out again: the time, appearance, lock or language changed.
    void redraw(const Drawing &drawing);

Q_SIGNALS:
    void positionChanged();
    void faceChanged();

private:
    PlacedWidget m_placed;
    WidgetDescriptor m_descriptor;
    Drawing m_drawing;
    QVariantMap m_face;
    WidgetTimelineSchedule *m_schedule;
};
