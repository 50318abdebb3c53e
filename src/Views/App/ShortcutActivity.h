// Tells the views that a keyboard shortcut has fired anywhere in the application, once the
// shortcut's own action has run and before the window draws again. An open menu closes on it:
// whatever the shortcut opened (a sheet, a window, another section) then stands alone, and the
// keyboard goes to it rather than to a menu left drawn over it. Not before the action: a menu
// closed under its own row's shortcut would leave the row nothing to trigger.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ShortcutActivity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShortcutActivity(QObject *parent = nullptr);
    ~ShortcutActivity() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void activated();
};
