// A client of a started fake service, as the application meets it: requests over HTTP, with the
// access token of a user or none (the demo user's), and answers decoded with the application's
// models.
#pragma once

#include "FakeService.h"
#include "TestSupport/RunTask.h"

#include "Platform/Decoder.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

struct DemoAnswer
{
    int status = 0;
    QByteArray body;
};

class DemoClient
{
public:
    explicit DemoClient(const FakeService &service)
        : m_service(service)
    {
        // A proxy from the environment must not stand between the tests and the fake.
        m_network.setProxy(QNetworkProxy::NoProxy);
    }

    // The Accept-Language of every request from now on; none when empty.
    void askIn(const QByteArray &language) { m_language = language; }

    QUrl url(const QString &pathAndQuery) const
    {
        return QUrl(QString::fromStdString(m_service.baseUrl()) + pathAndQuery);
    }

    DemoAnswer send(const QByteArray &method, const QString &pathAndQuery,
                    const QByteArray &body = {}, const std::optional<QByteArray> &token = {})
    {
        QNetworkRequest request(url(pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (token)
            request.setRawHeader("Authorization", "Bearer " + *token);
        if (!m_language.isEmpty())
            request.setRawHeader("Accept-Language", m_language);
        const std::unique_ptr<QNetworkReply> reply(
                m_network.sendCustomRequest(request, method, body));
        EXPECT_TRUE(TestSupport::runUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }

    template<typename T>
    T fetch(const QString &pathAndQuery, const std::optional<QByteArray> &token = {})
    {
        const auto received = send("GET", pathAndQuery, {}, token);
        EXPECT_EQ(received.status, 200)
                << pathAndQuery.toStdString() << ": " << received.body.toStdString();
        return Decoder::parse(received.body).value<T>();
    }

private:
    const FakeService &m_service;
    QNetworkAccessManager m_network;
    QByteArray m_language;
};
