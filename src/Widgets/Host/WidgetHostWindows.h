// The host's windows, all in one QML engine: a window per placed widget, the gallery and the
// configuration dialog.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class PlacedWidgetView;
class QQmlEngine;
class QQuickWindow;
class WidgetHost;

class WidgetHostWindows : public QObject
{
    Q_OBJECT

public:
    WidgetHostWindows(WidgetHost &host, QQmlEngine &engine, QObject *parent = nullptr);
    ~WidgetHostWindows() override;

public Q_SLOTS:
    void showGallery();
    void configure(const QString &widgetId);

private:
    void open(PlacedWidgetView *view);
    QQuickWindow *make(const char *file, const QVariantMap &properties);

    WidgetHost &m_host;
    QQmlEngine &m_engine;
    QHash<QString, QPointer<QQuickWindow>> m_widgets;
    QPointer<QQuickWindow> m_gallery;
    QPointer<QQuickWindow> m_configuration;
};
