// Tells the service the interface language with every request: read afresh each time, so a new
// choice reaches the next request without rebuilding a session.
#pragma once

#include "Networking/RequestAdapter.h"

#include <QByteArray>

class AcceptLanguageAdapter : public RequestAdapter
{
public:
    void adapt(HTTPRequest &request) override;

    // The Accept-Language value for the language chosen at this moment.
    static QByteArray currentValue();
};
