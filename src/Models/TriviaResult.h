// The outcome of answering the daily trivia question.
#pragma once

#include "Models/UserChallenge.h"

#include <optional>

class Decoder;

struct TriviaResult
{
    bool correct = false;
    std::optional<qint64> coinsEarned;
    // The trivia challenge after the answer; one that does not decode fails the whole result.
    std::optional<UserChallenge> challenge;

    static TriviaResult decode(const Decoder &decoder);
};
