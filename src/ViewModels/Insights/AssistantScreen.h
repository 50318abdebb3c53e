// The assistant chat as its sheet draws it: the conversation's model, the draft in the input bar
// and whether it can be sent, and the coin count of the app-wide coin store for the toolbar chip,
// which shows only once a balance was read, so a failed read never reads as no coins.
//
// The conversation lives as long as the screen, but a question asked outlives it: the model stays
// alive until the answer has landed, so that the coin store still takes the balance the answer
// reports.
//
// Main thread only.
#pragma once

#include "ViewModels/Insights/AssistantViewModel.h"

#include <QObject>
#include <QString>

#include <memory>

class AssistantService;
class CoinStore;

class AssistantScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AssistantViewModel *model READ model CONSTANT)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double coins READ coins NOTIFY coinsChanged)
    Q_PROPERTY(bool knowsCoins READ knowsCoins NOTIFY knowsCoinsChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<AssistantViewModel> model;
        std::shared_ptr<CoinStore> coins;
    };

    // Over its installed wiring.
    explicit AssistantScreen(QObject *parent = nullptr);
    AssistantScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~AssistantScreen() override;

    // A model over `service` that a question's task may be the last to hold.
    static std::shared_ptr<AssistantViewModel> makeModel(std::shared_ptr<AssistantService> service);
    // A draft is worth sending when it is more than white space and no answer is pending.
    static bool canSend(const QString &draft, bool isSending);

    AssistantViewModel *model() const { return m_model.get(); }
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    bool canSend() const;
    double coins() const;
    bool knowsCoins() const;

    // When the sheet shows: the coin store once more, for the chip.
    Q_INVOKABLE void appear();
    // Empties the draft and asks `text`; the model ignores blank text and a second question
    // while one is pending.
    Q_INVOKABLE void ask(const QString &text);

Q_SIGNALS:
    void draftChanged();
    void canSendChanged();
    void coinsChanged();
    void knowsCoinsChanged();

private:
    static QCoro::Task<> askKeepingAlive(std::shared_ptr<AssistantViewModel> model, QString text);

    const std::shared_ptr<AssistantViewModel> m_model;
    const std::shared_ptr<CoinStore> m_coins;
    QString m_draft;
};
