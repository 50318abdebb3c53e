/*
 * Makes and owns the QML windows and ties them to the host's signals. A placed view gets a window
 * through open, kept by widget id until widgetRemoved takes it out; the gallery and the
 * configuration dialog are made on demand. Requests come back from QML as signals connected to the
 * slots here. Windows are held by QPointer, so one destroyed elsewhere reads as null. The host and
 * the engine are held by reference and must outlive this object.
 */
#include "Widgets/Host/WidgetHostWindows.h"

#include "Platform/UserDefaults.h"
#include "Widgets/BudgetIntent.h"
#include "Widgets/Host/MenuWindowGrab.h"
#include "Widgets/Host/WidgetHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

WidgetHostWindows::WidgetHostWindows(WidgetHost &host, QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_engine(engine)
{
    // Where the plain-text controls' module is; Qt 6.4 does not look under the resource prefix
    // modules are built with.
    m_engine.addImportPath(u"qrc:/qt/qml"_s);
    // Views placed before this object existed get their windows here, later ones through
    // widgetPlaced, so the host may be started before or after.
    for (PlacedWidgetView *view : host.placedViews())
        open(view);
    connect(&host, &WidgetHost::widgetPlaced, this, &WidgetHostWindows::open);
    connect(&host, &WidgetHost::galleryRequested, this, &WidgetHostWindows::showGallery);
    connect(&host, &WidgetHost::widgetRemoved, this, [this](const QString &widgetId) {
        // take drops the entry even when the window is already gone, so bringForward finds nothing
        // for a removed id.
        if (QPointer<QQuickWindow> window = m_widgets.take(widgetId))
            window->deleteLater();
    });
}

WidgetHostWindows::~WidgetHostWindows()
{
    // Windows from make have no parent that would delete them. A null pointer, left by a window
    // already destroyed, is harmless to delete.
    for (const QPointer<QQuickWindow> &window : std::as_const(m_widgets))
        delete window.data();
    delete m_gallery.data();
    delete m_configuration.data();
}

QQuickWindow *WidgetHostWindows::make(const char *file, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine,
                            QUrl(u"qrc:/PelfinWidgetHost/"_s + QString::fromLatin1(file)));
    // The properties are set as part of creation, so the file's bindings can use them from the
    // start. The window outlives the component, and the caller owns it.
    auto *window = qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties));
    if (!window) {
        qWarning("The widget host could not make a window: %s",
                 qPrintable(component.errorString()));
        return nullptr;
    }
    return window;
}

void WidgetHostWindows::open(PlacedWidgetView *view)
{
    QQuickWindow *window = make(
            "WidgetWindow.qml",
            {{u"view"_s, QVariant::fromValue(view)}, {u"host"_s, QVariant::fromValue(&m_host)}});
    if (!window)
        return;
    // Connected by name, because these signals are declared in QML and have no C++ member to point
    // to.
    connect(window, SIGNAL(galleryRequested()), this, SLOT(showGallery()));
    connect(window, SIGNAL(configureRequested(QString)), this, SLOT(configure(QString)));
    connect(window, SIGNAL(showsButtonsChanged()), this, SLOT(fitToButtons()));
    auto *menuWindow = window->findChild<QQuickWindow *>(u"widget-menu-window"_s);
    if (QObject *menu = menuWindow ? menuWindow->findChild<QObject *>(u"widget-menu"_s) : nullptr)
        new MenuWindowGrab(*menuWindow, *menu);
    // The signal reports only later changes, so the first mask is set here.
    fitToButtons(window);
    m_widgets.insert(view->widgetId(), window);
}

void WidgetHostWindows::fitToButtons()
{
    // sender() is the window only while its signal is running this slot; called in another way it
    // is null and nothing happens.
    if (auto *window = qobject_cast<QQuickWindow *>(sender()))
        fitToButtons(window);
}

void WidgetHostWindows::fitToButtons(QQuickWindow *window)
{
    // Without a compositor the strip above the face would show as a dark band, and it would take
    // the clicks meant for the desktop under it: the window is its face alone but while the
    // pointer is over it and the buttons show.
    const int strip = window->property("stripHeight").toInt();
    // An empty region removes the mask, giving the whole window back. Otherwise, with a strip of
    // 30 in a window 200 wide and 230 high, the region starts at y = 30 and measures 200 by 200.
    window->setMask(window->property("showsButtons").toBool()
                            ? QRegion()
                            : QRegion(0, strip, window->width(), window->height() - strip));
}

void WidgetHostWindows::showGallery()
{
    // Made once and then reused, so the signals are connected only when a new window is made; a
    // second request just shows and raises the same one.
    if (!m_gallery) {
        m_gallery = make("WidgetGallery.qml", {{u"host"_s, QVariant::fromValue(&m_host)}});
        if (m_gallery) {
            connect(m_gallery, SIGNAL(configureRequested(QString)), this, SLOT(configure(QString)));
            connect(m_gallery, SIGNAL(widgetRequested(QString)), this, SLOT(bringForward(QString)));
        }
    }
    if (m_gallery) {
        m_gallery->show();
        m_gallery->raise();
        m_gallery->requestActivate();
    }
}

void WidgetHostWindows::bringForward(const QString &widgetId)
{
    if (QQuickWindow *window = m_widgets.value(widgetId)) {
        window->raise();
        window->requestActivate();
    }
}

void WidgetHostWindows::showGalleryAtStart(bool asked, UserDefaults &preferences)
{
    const QString hasRun = QString::fromLatin1(hasRunKey);
    const bool firstRun = !preferences.boolValue(hasRun).value_or(false);
    // Recorded whatever happens next, so a first run that was asked for the gallery, or that
    // already had widgets, also uses up the unasked opening. The host must have been started by
    // now, or placedViews would still be empty.
    preferences.set(hasRun, true);
    if (asked || (firstRun && m_host.placedViews().isEmpty()))
        showGallery();
}

void WidgetHostWindows::configure(const QString &widgetId)
{
    const PlacedWidgetView *view = m_host.view(widgetId);
    if (!view)
        return;
    // One dialog at a time: the old one belongs to the widget it was made for. It can be deleted
    // at once because the signals connected to this slot come from the widget windows and the
    // gallery, not from the dialog.
    delete m_configuration.data();
    m_configuration = make("WidgetConfiguration.qml",
                           {{u"host"_s, QVariant::fromValue(&m_host)},
                            {u"widgetId"_s, widgetId},
                            {u"title"_s, view->displayName()},
                            {u"heading"_s, SelectBudgetIntent::title()},
                            {u"parameterTitle"_s, SelectBudgetIntent::parameterTitle()}});
    if (m_configuration) {
        m_configuration->show();
        m_configuration->requestActivate();
    }
}
