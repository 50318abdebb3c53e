#include "Views/Components/TransactionInspectorForeign.h"

#include <QJSEngine>

TransactionInspector *TransactionInspectorForeign::create(QQmlEngine *, QJSEngine *)
{
    TransactionInspector *inspector = TransactionInspector::shared().get();
    QJSEngine::setObjectOwnership(inspector, QJSEngine::CppOwnership);
    return inspector;
}
