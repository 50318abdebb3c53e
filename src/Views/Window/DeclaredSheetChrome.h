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

public:
    explicit DeclaredSheetChrome(QObject *parent = nullptr);

    QQuickItem *content() const;
    void setContent(QQuickItem *content);

    // The control of the content that closes the sheet (Sheet.closesSheet), looked for at the
    // call, since what a sheet shows changes with its state; null when none is shown.
    Q_INVOKABLE QQuickItem *declaredWayOut() const;
    // Presses that control, as a click on it would; a control that is off takes nothing.
    Q_INVOKABLE void pressWayOut() const;

Q_SIGNALS:
    void contentChanged();

private:
    void scheduleGathering();
    void gather();

    QPointer<QQuickItem> m_content;
    bool m_gatheringScheduled = false;
};
