// How a screen takes part in Refresh (the menu command and the main window's refresh button).
// Place one inside the screen, over the screen's model:
//
//     RefreshCommand { refreshable: model }
//
// where the model implements Refreshable. At every refresh request (never when the screen first
// shows) the model reloads if the screen is on screen and stands in the top-most layer of its
// window: the window itself while no sheet is open, else the top sheet. Where it stands is read
// from the WindowLayout it sits in. Every screen that passes reloads, so a list and its detail
// both do, and TabRouter counts each reload in flight from the request until its end, even when
// the screen went away meanwhile.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Refreshable;
class TabRouter;

class RefreshCommand : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The screen's model; it must implement Refreshable.
    Q_PROPERTY(QObject *refreshable READ refreshable WRITE setRefreshable NOTIFY refreshableChanged)

public:
    // Follows the TabRouter shared when it is made.
    explicit RefreshCommand(QQuickItem *parent = nullptr);

    QObject *refreshable() const { return m_refreshable; }
    // A model that is not Refreshable is refused with a warning; the command then reloads
    // nothing.
    void setRefreshable(QObject *refreshable);

Q_SIGNALS:
    void refreshableChanged();

private:
    void answerRequest();
    bool standsInTopLayer() const;

    const std::shared_ptr<TabRouter> m_tabRouter;
    QPointer<QObject> m_refreshable;
};
