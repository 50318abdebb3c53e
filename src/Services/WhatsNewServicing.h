// The what's-new feed at the service: every item, and the mark that the user saw one.
#pragma once

#include "Models/WhatsNewItem.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class WhatsNewServicing
{
public:
    virtual ~WhatsNewServicing() = default;

    // Every item in the service's order; the ones already seen only when asked for.
    virtual QCoro::Task<QList<WhatsNewItem>> fetchWhatsNew(bool includeSeen,
                                                           Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<> markSeen(QString id, Async::CancellationToken token) = 0;
};
