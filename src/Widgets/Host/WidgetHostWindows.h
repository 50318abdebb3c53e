// The host's windows, all in one QML engine: a window per placed widget, the gallery and the
// configuration dialog.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <memory>

class PlacedWidgetView;
class QQmlEngine;
class UserDefaults;
class WidgetHost;

class WidgetHostWindows : public QObject
{
    Q_OBJECT

public:
    WidgetHostWindows(WidgetHost &host, QQmlEngine &engine, QObject *parent = nullptr);
    ~WidgetHostWindows() override;

    // The windows open now, for the tests; null when not open.
    QQuickWindow *gallery() const { return m_gallery; }
    QQuickWindow *configuration() const { return m_configuration; }
    QQuickWindow *widgetWindow(const QString &widgetId) const { return m_widgets.value(widgetId); }

    // At start the gallery opens when it is asked for, and unasked only on the host's first run
    // while nothing is placed: a host that starts at every log-in must not put it in front of
    // someone who chose to place nothing, again and again. The first run is remembered in the
    // host's preferences.
    void showGalleryAtStart(bool asked, UserDefaults &preferences);

    // Where the first run is remembered.
    static constexpr char hasRunKey[] = "widgetHostHasRun";

public Q_SLOTS:
    void showGallery();
    void configure(const QString &widgetId);
    // Raises a placed widget's window and gives it the keyboard, which lands on its face.
    void bringForward(const QString &widgetId);

private Q_SLOTS:
    // For a widget's window whose hover buttons come or go.
    void fitToButtons();

private:
    void open(PlacedWidgetView *view);
    void fitToButtons(QQuickWindow *window);
    QQuickWindow *make(const char *file, const QVariantMap &properties);

    WidgetHost &m_host;
    QQmlEngine &m_engine;
    QHash<QString, QPointer<QQuickWindow>> m_widgets;
    QPointer<QQuickWindow> m_gallery;
    QPointer<QQuickWindow> m_configuration;
};
