// The sheet chrome's model as SheetChrome.qml makes it: it reads what the sheet's content
// declares (Sheet.cancelTitle, Sheet.fittedHeight, ...) off the content's items, and hands it to
// the state and rules of the frame.
#pragma once

#include "ViewModels/Window/SheetChromeModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class DeclaredSheetChrome : public SheetChromeModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SheetChromeModel)
    // The item holding the sheet's content, whose declarations the bar follows.
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)
    // The title of the sheet as its content declares it (Sheet.title): the dialog's name.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // What the content declares a reader hears after the title (Sheet.description).
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    explicit DeclaredSheetChrome(QObject *parent = nullptr);

    QQuickItem *content() const;
    void setContent(QQuickItem *content);
    QString title() const { return m_title; }
    QString description() const { return m_description; }

    // The control of the content that closes the sheet (Sheet.closesSheet), looked for at the
    // call, since what a sheet shows changes with its state; null when none is shown.
    Q_INVOKABLE QQuickItem *declaredWayOut() const;
    // Presses that control, as a click on it would; a control that is off takes nothing.
    Q_INVOKABLE void pressWayOut() const;
    // Presses the shown default control (Sheet.isDefault) when it is on, as a click would; false
    // when there is none to press, so that Return goes on to whatever else takes it.
    Q_INVOKABLE bool pressDefault() const;
    // Reads the content's declarations at once, rather than after the burst of changes that
    // building it makes: the sheet is heard by its title the moment it shows.
    Q_INVOKABLE void gatherNow();

Q_SIGNALS:
    void contentChanged();
    void titleChanged();
    void descriptionChanged();

private:
    void scheduleGathering();

    QPointer<QQuickItem> m_content;
    bool m_gatheringScheduled = false;
    QString m_title;
    QString m_description;
};
