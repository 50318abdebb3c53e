// A feedback sender whose every send waits for the test; what each send carried is recorded in
// order.
#pragma once

#include "Services/FeedbackSending.h"
#include "Services/PendingAnswers.h"

#include <QList>
#include <QString>

#include <ostream>

namespace TestSupport {

class FakeFeedbackSending final : public FeedbackSending
{
public:
    struct Sent
    {
        QString message;
        // The raw value of the source.
        QString source;

        bool operator==(const Sent &) const = default;
        friend void PrintTo(const Sent &sent, std::ostream *out)
        {
            *out << '"' << sent.message.toStdString() << "\" from " << sent.source.toStdString();
        }
    };

    QCoro::Task<> sendFeedback(QString message, FeedbackSource source,
                               Async::CancellationToken token) override
    {
        sent.append({message, source.rawValue()});
        auto waiting = answers.next(std::move(token));
        co_await waiting;
    }

    PendingAnswers<bool> answers;
    QList<Sent> sent;
};

} // namespace TestSupport
