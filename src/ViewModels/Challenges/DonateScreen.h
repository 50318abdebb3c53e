// The donate page: the charities to give coins to, the one picked, the amount in steps of 50
// within the balance and what it is worth in dollars, the total given so far, and the donation
// behind a confirmation. The amount is pulled back inside the balance whenever the balance
// changes while the page is shown.
//
// The page is failed, with "Try again", until the charities, the history and the balance were all
// read once: a page missing one would state a total or a balance of nothing.
//
// Donate offers the spend in a confirmation sheet, whose model it hands over as it asks for the
// sheet; while that sheet stands, Donate asks for no other. Cancel closes it, but not while the
// confirmed donation runs: that closes it once it has ended.
//
// A confirmation clears the message of an earlier failed donation before it sends, so that a
// donation that goes through never shows a failure that came before it. A refused donation says
// why: the service's own sentence when it gave one (a charity that takes no donations this
// month), the coin balance only when it is the balance that falls short.
//
// Main thread only; bound to its page: destroying it stops its requests.
#pragma once

#include "Models/CharityPartner.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedText.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Components/SpendConfirmation.h"
#include "ViewModels/Gamification/DonationViewModel.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CoinStore;
class GamificationService;

// One charity of the list.
struct DonateCharityRow
{
    QString id;
    QString name;
    QString description;
    // "$12.50 contributed by Orvanta"; empty when nothing was contributed yet.
    QString contributedLine;
    bool isSelected = false;

    bool operator==(const DonateCharityRow &) const = default;

    static std::array<ListRole<DonateCharityRow>, 5> roles()
    {
        return {listRole<&DonateCharityRow::id>("charityId"),
                listRole<&DonateCharityRow::name>("name"),
                listRole<&DonateCharityRow::description>("charityDescription"),
                listRole<&DonateCharityRow::contributedLine>("contributedLine"),
                listRole<&DonateCharityRow::isSelected>("isSelected")};
    }
};

class DonateScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(KeyedListModelBase *charities READ charities CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString impactText READ impactText NOTIFY selectionChanged)
    Q_PROPERTY(double coins READ coins WRITE setCoins NOTIFY amountChanged)
    Q_PROPERTY(double balance READ balance NOTIFY amountChanged)
    Q_PROPERTY(double cap READ cap NOTIFY amountChanged)
    // Whether a slider has anything to choose: the cap is above the minimum.
    Q_PROPERTY(bool offersChoice READ offersChoice NOTIFY amountChanged)
    Q_PROPERTY(bool reachesMinimum READ reachesMinimum NOTIFY amountChanged)
    Q_PROPERTY(bool canAfford READ canAfford NOTIFY amountChanged)
    // Two decimals with a point in every language.
    Q_PROPERTY(QString dollarText READ dollarText NOTIFY amountChanged)
    Q_PROPERTY(QString totalDonated READ totalDonated NOTIFY totalDonatedChanged)
    // The card of the total is left out only while the service says exactly "0.00".
    Q_PROPERTY(bool showsTotal READ showsTotal NOTIFY totalDonatedChanged)
    // The model's error, which a refused donation sets and the next load or donation clears;
    // empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
        std::shared_ptr<CoinStore> coins;
    };

    // Over its installed wiring.
    explicit DonateScreen(QObject *parent = nullptr);
    DonateScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~DonateScreen() override;

    ScreenState *state() { return &m_state; }
    KeyedListModelBase *charities() { return &m_rows; }
    bool hasSelection() const { return m_selected.has_value(); }
    QString impactText() const;
    double coins() const { return double(m_coins); }
    // Kept as a whole number; the slider's fraction is dropped.
    void setCoins(double coins);
    double balance() const;
    double cap() const;
    bool offersChoice() const;
    bool reachesMinimum() const;
    bool canAfford() const { return balance() >= coins(); }
    QString dollarText() const;
    QString totalDonated() const;
    bool showsTotal() const { return m_model.totalDonated() != u"0.00"; }
    QString error() const;

    // When the page comes on screen: the charities and the total, then the balance.
    Q_INVOKABLE void appear();
    // A tap on a row; a tap on the selected row keeps it.
    Q_INVOKABLE void select(const QString &charityId);
    // Donate: asks for the confirmation sheet (spendConfirmationRequested).
    Q_INVOKABLE void requestDonation();
    // The confirmation sheet has gone, whatever closed it.
    Q_INVOKABLE void confirmationClosed();

    // The sentence for a donation of `coins` that failed with `failure` while the balance was
    // `balance`.
    static LocalizedText donationFailure(const std::exception_ptr &failure, qint64 coins,
                                         qint64 balance);

    // The steps behind appear() and the confirmation's Confirm, for tests.
    QCoro::Task<> load();
    QCoro::Task<> donate();

Q_SIGNALS:
    void selectionChanged();
    void amountChanged();
    void totalDonatedChanged();
    void errorChanged();
    // The confirmation sheet to present at once with its model, which is the screen's until
    // confirmationClosed(), then goes with the sheet it was shown in.
    void spendConfirmationRequested(SpendConfirmation *confirmation);

private:
    void showCharities();
    void balanceChanged();
    QString confirmActionName() const;
    void confirmDonation();
    void cancelDonation();

    const Dependencies m_dependencies;
    DonationViewModel m_model;
    ScreenState m_state;
    KeyedListModel<DonateCharityRow> m_rows;
    std::optional<CharityPartner> m_selected;
    qint64 m_coins = 50;
    QPointer<SpendConfirmation> m_confirmation;

    // Last: destroying the page stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
