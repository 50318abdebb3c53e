// A file chooser that notes every question and keeps it open until the test answers it; a
// question withdrawn through its token ends at once as cancelled, as the desktop's does.
#pragma once

#include "Platform/FileChooser.h"

#include <QList>

#include <coroutine>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

inline void PrintTo(const FileChooser::Choice &choice, std::ostream *out)
{
    static constexpr const char *outcomes[] = {"chosen", "cancelled", "failed", "unavailable"};
    *out << outcomes[int(choice.outcome)] << " \"" << choice.path.toStdString() << '"';
}

namespace TestSupport {

class FakeFileChooser final : public FileChooser
{
public:
    QCoro::Task<Choice> chooseSaveFile(SaveRequest request, Async::CancellationToken token) override
    {
        requests.append(request);
        if (token.isCancelled())
            co_return Choice {Choice::Outcome::cancelled, {}};
        const auto question = std::make_shared<Question>();
        m_open = question;
        const auto withdrawal = token.onCancel([this, question] {
            ++withdrawn;
            question->end({Choice::Outcome::cancelled, {}});
        });
        // Named: GCC 12 destroys an awaiter with a destructor twice when it is a temporary
        // inside the co_await expression.
        Awaiter answered {question};
        co_return co_await answered;
    }

    bool isOpen() const { return m_open && !m_open->choice; }
    // Ends the open question with the choice.
    void answer(const Choice &choice) { m_open->end(choice); }

    QList<SaveRequest> requests;
    // Questions withdrawn while open.
    int withdrawn = 0;

private:
    struct Question
    {
        std::optional<Choice> choice;
        std::coroutine_handle<> awaiting;

        void end(const Choice &ending)
        {
            if (choice)
                return;
            choice = ending;
            if (awaiting)
                std::exchange(awaiting, {}).resume();
        }
    };
    struct Awaiter
    {
        std::shared_ptr<Question> question;

        bool await_ready() const noexcept { return question->choice.has_value(); }
        void await_suspend(std::coroutine_handle<> awaiting) { question->awaiting = awaiting; }
        Choice await_resume() const { return *question->choice; }
    };

    std::shared_ptr<Question> m_open;
};

} // namespace TestSupport
