// Decides whether a failed request is sent again.
#pragma once

#include <QCoroTask>

#include <exception>

struct HTTPResponse;

class RetryDecision
{
public:
    enum class Kind { retry, doNotRetry, doNotRetryWithError };

    static RetryDecision retry() { return RetryDecision(Kind::retry, nullptr); }
    static RetryDecision doNotRetry() { return RetryDecision(Kind::doNotRetry, nullptr); }
    // The request fails with this error, reported as a failed retry that carries it.
    static RetryDecision doNotRetryWithError(std::exception_ptr error)
    {
        return RetryDecision(Kind::doNotRetryWithError, std::move(error));
    }

    Kind kind() const { return m_kind; }
    std::exception_ptr error() const { return m_error; }

private:
    RetryDecision(Kind kind, std::exception_ptr error)
        : m_kind(kind)
        , m_error(std::move(error))
    { }

    Kind m_kind;
    std::exception_ptr m_error;
};

class RequestRetrier
{
public:
    virtual ~RequestRetrier() = default;
    // Called for every failed try, with how many times the request was already retried (0 at its
    // first failure). The response holds the request as it was sent.
    virtual QCoro::Task<RetryDecision> retry(const HTTPResponse &failed, int retryCount) = 0;
};
