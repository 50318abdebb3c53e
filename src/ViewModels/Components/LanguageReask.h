// The reads of a screen whose answers the service words in the language the request asks for
// (names, descriptions, insights, tax texts): each such read takes the token here. At a switch of
// language the reads on their way, asked in the old one, are cancelled at the wire, and once the
// screen has asked at all it asks again through `reask`, which keeps what is shown until the new
// answers come. Another switch supersedes that re-ask the same way; the screen's end cancels it.
//
// A read that comes back cancelled lands nothing and tells no failure: the re-ask that replaced it
// speaks for it. A load whose callers wait until it is over runs through readThrough(), which
// asks again itself. The owner declares this among its last members, so that the reads it cancels
// as it goes resume while the rest of the owner still stands.
//
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>

#include <functional>

class LanguageReask : public QObject
{
    Q_OBJECT

public:
    explicit LanguageReask(std::function<void()> reask, QObject *parent = nullptr);

    // For the next read; from now on a switch of language asks again.
    Async::CancellationToken token();
    // What is shown came from a read another screen made and handed over: from now on a switch
    // of language asks again, as after a read of the owner's own.
    void askAgainAtASwitch() { m_hasAsked = true; }
    // Nothing shows the answers any more (a sign-out, the screen going): the reads on their way
    // are cancelled, those run through readThrough() too, and so are those they start as they end;
    // no switch asks again until the next read.
    void cancel();

    // Runs `read` over a token of the reads, and again in the new language whenever a switch
    // cancels it, until a run ends uncancelled (true) or cancel() or the owner's end stops it
    // (false, touching nothing of the owner's). While one runs, a switch leaves `reask` be.
    QCoro::Task<bool> readThrough(std::function<QCoro::Task<>(Async::CancellationToken)> read);

private:
    void switchLanguage();

    const std::function<void()> m_reask;
    bool m_hasAsked = false;
    int m_readingThrough = 0;
    Async::CancellationScope m_reads;
    // The readThrough() loops'. Last, so that they stop at the end before the reads they await
    // resume.
    Async::CancellationScope m_loops;
};
