// How large an answer the client reads, by the family of its request. Past its bound a transfer
// stops at once (a declared length past it stops the transfer at the head) and the request fails
// as one without an answer: no part of it is used, and the user reads that the server did not
// answer. Each bound is the largest legitimate answer with room to spare. The application's client
// and the widget extension's summary request read under the same bounds (AnswerBound applies one
// to a reply).
#pragma once

#include <QtGlobal>

struct AnswerLimits
{
    // Answers read as JSON, refusals, and the answers of requests that read no body: the largest
    // the service sends is a page of 500 transactions (a planner row's drill-down), some 300 KB;
    // the widget summary is a few KB.
    qint64 json = 8 * 1024 * 1024;
    // Answers taken as bytes: the transaction export, CSV of the whole filtered history at some
    // 100 bytes a transaction, so some 5 MB for fifty thousand.
    qint64 data = 64 * 1024 * 1024;
};
