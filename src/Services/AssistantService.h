// Asks the service's assistant one question about the user's finances, with the recent
// conversation for context. Answers cost coins; the reply says what it cost and what is left.
// Keeps nothing but the client, so one service may ask any number of questions.
#pragma once

#include "Models/AssistantMessage.h"
#include "Models/AssistantReply.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class APIClient;

class AssistantService
{
public:
    // The client must outlive the service.
    explicit AssistantService(APIClient &client);
    // Over the shared client.
    AssistantService();

    // The message is sent exactly as given; the history oldest first, of which only each
    // message's role and text travel. The caller chooses how much history to send and keeps the
    // question out of it. Throws the client's APIError unchanged.
    QCoro::Task<AssistantReply> chat(QString message, QList<AssistantMessage> history,
                                     Async::CancellationToken token) const;

private:
    APIClient &m_client;
};
