/*
 * Answers the QML engine's request for the singleton with the shared instance; neither engine
 * argument is used.
 */
#include "Views/Components/TransactionInspectorForeign.h"

#include "Views/SharedSingleton.h"

TransactionInspector *TransactionInspectorForeign::create(QQmlEngine *, QJSEngine *)
{
    return sharedSingleton<TransactionInspector>();
}
