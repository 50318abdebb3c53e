// Sends what the user wrote in the feedback form.
#pragma once

#include "Networking/Requests/FeedbackSource.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class FeedbackSending
{
public:
    virtual ~FeedbackSending() = default;

    // The message without the white space and line breaks around it; those inside stay.
    virtual QCoro::Task<> sendFeedback(QString message, FeedbackSource source,
                                       Async::CancellationToken token)
            = 0;
};
