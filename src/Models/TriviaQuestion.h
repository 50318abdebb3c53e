// The daily trivia question and the answers to choose from.
#pragma once

#include <QString>
#include <QStringList>

class Decoder;

// Identified by `id`; the record has no equality.
struct TriviaQuestion
{
    QString id;
    QString question;
    // In the order they are shown; an answer is sent as its index here.
    QStringList options;
    QString category;

    // Every member is required.
    static TriviaQuestion decode(const Decoder &decoder);
};
