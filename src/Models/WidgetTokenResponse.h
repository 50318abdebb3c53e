// The service's answer to a widget-token request: the token the widget host sends as its bearer
// token, and when the service stops accepting it.
#pragma once

#include <QString>

class Decoder;

struct WidgetTokenResponse
{
    QString widgetToken;
    // An ISO 8601 date-time, as the service wrote it.
    QString expiresAt;

    // Both keys are required, as JSON text.
    static WidgetTokenResponse decode(const Decoder &decoder);

    friend bool operator==(const WidgetTokenResponse &, const WidgetTokenResponse &) = default;
};
