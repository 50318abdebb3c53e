/*
 * Connects the chat's input bar and coin chip to the conversation model and the coin store, while
 * holding only the draft itself. Signals of both are passed on as the screen's own, since whether
 * the draft can be sent depends on the model as well. A question runs in a static coroutine that
 * shares ownership of the model, so it needs nothing from the screen once started.
 */
#include "ViewModels/Insights/AssistantScreen.h"

#include "Services/CoinStore.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

std::shared_ptr<AssistantViewModel>
AssistantScreen::makeModel(std::shared_ptr<AssistantService> service)
{
    // Deleted later, not at once: the last owner may be a question's task that the model's own
    // reply resumed.
    return {new AssistantViewModel(std::move(service)), [](AssistantViewModel *model) {
                model->deleteLater();
            }};
}

AssistantScreen::AssistantScreen(QObject *parent)
    : AssistantScreen(ScreenWiring<AssistantScreen>::dependencies(), parent)
{ }

AssistantScreen::AssistantScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(std::move(dependencies.model))
    , m_coins(std::move(dependencies.coins))
{
    connect(m_model.get(), &AssistantViewModel::isSendingChanged, this,
            &AssistantScreen::canSendChanged);
    connect(m_coins.get(), &CoinStore::coinsChanged, this, &AssistantScreen::coinsChanged);
    connect(m_coins.get(), &CoinStore::knowsBalanceChanged, this,
            &AssistantScreen::knowsCoinsChanged);
}

AssistantScreen::~AssistantScreen() = default;

bool AssistantScreen::canSend(const QString &draft, bool isSending)
{
    return !isSending && !draft.trimmed().isEmpty();
}

void AssistantScreen::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    // Read before the draft changes, so that canSendChanged fires only when the answer flips: with
    // no reply pending, going from "a" to "ab" stays silent, going from "a" to blanks does not.
    const bool couldSend = canSend();
    m_draft = draft;
    Q_EMIT draftChanged();
    if (couldSend != canSend())
        Q_EMIT canSendChanged();
}

bool AssistantScreen::canSend() const
{
    return canSend(m_draft, m_model->isSending());
}

double AssistantScreen::coins() const
{
    return double(m_coins->coins());
}

bool AssistantScreen::knowsCoins() const
{
    return m_coins->knowsBalance();
}

void AssistantScreen::appear()
{
    auto refreshing = m_coins->refresh();
}

void AssistantScreen::ask(const QString &text)
{
    setDraft(QString());
    askKeepingAlive(m_model, text);
}

// The shared pointer is taken by value and so lives in the coroutine's frame, which holds the
// model while send() waits; a reference would not.
QCoro::Task<> AssistantScreen::askKeepingAlive(std::shared_ptr<AssistantViewModel> model,
                                               QString text)
{
    co_await model->send(std::move(text));
}
