#include "Models/PasskeyFailure.h"

#include "Platform/ErrorReporter.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPasskey, "pelfin.passkey", QtInfoMsg)

} // namespace

void PasskeyFailure::report() const
{
    // A dismissed prompt is the user's choice, not a fault worth anyone's attention.
    if (kind == PasskeyFailureKind::cancelled)
        return;
    const QString facts = u"domain="_s + domain + u" code="_s + QString::number(code)
            + u" reason="_s + reason.value_or(u"none"_s);
    qCCritical(lcPasskey).noquote() << u"Passkey failed: "_s + facts;
    captureReporterMessage(u"Passkey ceremony failed"_s, {{u"passkey"_s, facts}});
}
