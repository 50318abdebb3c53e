// Where the user wants a file saved, asked of the desktop's own file chooser: its window, its
// folders and its question before a file is replaced are the desktop's, and this process learns
// only the answer. Nothing is written here; the caller writes the file where the answer says.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class FileChooser
{
public:
    struct SaveRequest
    {
        // The chooser's title.
        QString title;
        // The file name the chooser proposes.
        QString suggestedName;
        // The window the chooser stands over, as the desktop names it ("x11:3a00007"); empty
        // when the window has no such name, and the chooser then stands on its own.
        QString parentWindow;
    };

    struct Choice
    {
        enum class Outcome {
            // `path` is where the user wants the file.
            chosen,
            // The user closed the chooser, or it was withdrawn through the token.
            cancelled,
            // The chooser was asked and answered that it could not ask the user.
            failed,
            // No chooser took the question: nothing answered on the desktop's bus.
            unavailable,
        };

        Outcome outcome;
        // A local path, only when chosen.
        QString path;

        friend bool operator==(const Choice &, const Choice &) = default;
    };

    virtual ~FileChooser() = default;

    // Shows the chooser and gives the user's answer. Cancelling the token closes the chooser and
    // gives cancelled at once. Never throws.
    virtual QCoro::Task<Choice> chooseSaveFile(SaveRequest request, Async::CancellationToken token)
            = 0;
};
