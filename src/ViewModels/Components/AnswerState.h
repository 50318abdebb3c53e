// What a screen knows of an answer it asked the service for: nothing yet (a request runs or is
// about to), a failure before any answer came, or an answer, even an empty one. A money screen
// states a figure, or an empty month or list, only from a received answer; waiting shows the
// loader and a failure shows itself with a way to try again.
#pragma once

enum class AnswerState { waiting, failed, received };

// A new attempt is on its way: a failure gives way to waiting again; an answer once received
// stays until a newer one replaces it.
constexpr AnswerState afterAsking(AnswerState state)
{
    return state == AnswerState::failed ? AnswerState::waiting : state;
}

// An attempt ended, `answered` or not: an answer held from before outlives a later failure.
constexpr AnswerState afterAttempt(AnswerState state, bool answered)
{
    return answered || state == AnswerState::received ? AnswerState::received : AnswerState::failed;
}
