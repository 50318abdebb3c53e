// Makes the window's one TransactionInspector the QML singleton of that name, so that the links,
// the window and the screens all read and write the same instance.
#pragma once

#include "ViewModels/Inspector/TransactionInspector.h"

#include <QObject>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

struct TransactionInspectorForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionInspector)
    QML_NAMED_ELEMENT(TransactionInspector)
    QML_SINGLETON

public:
    // The shared instance, which stays owned by C++.
    static TransactionInspector *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};
