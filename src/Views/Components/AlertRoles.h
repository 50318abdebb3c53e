// What the role of an alert's action decides: where its button stands and which key answers it.
// An alert lists its actions in the order its caller declares them (AlertAction in QML); the
// roles, not that order, put the way out first, as desktop dialogs do, and tie Return and Escape
// to the buttons that would answer them.
#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AlertRoles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Capitalised so that QML can read them (AlertRoles.Cancel).
    enum Role { Normal, Cancel, Destructive };
    Q_ENUM(Role)

    using QObject::QObject;

    // The positions of the actions, given by their roles in declared order, as the buttons stand
    // from the leading edge: the cancel actions first, then the others, each group in declared
    // order.
    Q_INVOKABLE static QList<int> buttonOrder(const QList<int> &roles);
    // The action Return runs and the alert draws as its default: the first without a role; -1
    // when every action has one (a destructive action is never run by Return).
    Q_INVOKABLE static int defaultAction(const QList<int> &roles);
    // The action Escape runs: the first cancel action; -1 when there is none.
    Q_INVOKABLE static int cancelAction(const QList<int> &roles);
    // The action whose button has the keyboard as the alert opens, the safe one, as desktop
    // dialogs focus it: the way out where an action destroys, else the default action, else the
    // way out, else the first; -1 without actions.
    Q_INVOKABLE static int focusedAction(const QList<int> &roles);
};
