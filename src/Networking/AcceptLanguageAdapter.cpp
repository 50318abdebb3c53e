/*
 * Sets the Accept-Language header of a request from the language tag AppLanguage resolves at that
 * call.
 */
#include "Networking/AcceptLanguageAdapter.h"

#include "Networking/HTTPRequest.h"
#include "Shared/AppLanguage.h"

void AcceptLanguageAdapter::adapt(HTTPRequest &request)
{
    request.setHeader(QByteArrayLiteral("Accept-Language"), currentValue());
}

QByteArray AcceptLanguageAdapter::currentValue()
{
    return AppLanguage::resolvedLanguageTag().toUtf8();
}
