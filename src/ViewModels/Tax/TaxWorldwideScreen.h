// The worldwide estimate screen's state for the view: the two inputs, the result card's year,
// headline and breakdown rows, and the disclaimer, through its TaxWorldwideViewModel over a tax
// service on the shared client. Texts follow the language; the amounts are in the currency of
// the jurisdiction that opened the screen, as tax time's are.
//
// Main thread only; made with its screen and gone with it, stopping the model's requests.
#pragma once

#include "Models/TaxWorldwideEstimate.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TaxEstimating;
class TaxWorldwideViewModel;

// One line of the breakdown.
struct TaxWorldwideRow
{
    QString label;
    QString amount;

    static std::array<ListRole<TaxWorldwideRow>, 2> roles();
    // The breakdown in order: "Left out" only when the exclusion is not written "0.00", and the
    // home tax named by where it came from; the amounts in `currency` (see taxAmountText()).
    static QList<TaxWorldwideRow> rows(const TaxWorldwideEstimate &estimate,
                                       const std::optional<QString> &currency);
};

class TaxWorldwideScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // A load runs while no estimate is held.
    Q_PROPERTY(bool showsLoader READ showsLoader NOTIFY stateChanged)
    Q_PROPERTY(bool hasEstimate READ hasEstimate NOTIFY estimateChanged)
    // Changing it after the screen is shown asks again.
    Q_PROPERTY(bool excludesForeignEarned READ excludesForeignEarned WRITE setExcludesForeignEarned
                       NOTIFY excludesForeignEarnedChanged)
    // Typing changes only the text; nothing is sent.
    Q_PROPERTY(QString homeTaxText READ homeTaxText WRITE setHomeTaxText NOTIFY homeTaxTextChanged)
    // Upper case.
    Q_PROPERTY(QString yearLabel READ yearLabel NOTIFY estimateChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY estimateChanged)
    Q_PROPERTY(KeyedListModelBase *breakdown READ breakdown CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer NOTIFY estimateChanged)
    // The currency code of the jurisdiction whose estimate this is, which its amounts are in; the
    // display currency while it is empty.
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY currencyChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<TaxEstimating> service;
    };

    // Over its installed wiring.
    explicit TaxWorldwideScreen(QObject *parent = nullptr);
    explicit TaxWorldwideScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~TaxWorldwideScreen() override;

    TaxWorldwideViewModel &model() { return *m_model; }

    QString error() const;
    bool showsLoader() const;
    bool hasEstimate() const;
    bool excludesForeignEarned() const;
    void setExcludesForeignEarned(bool excludes);
    QString homeTaxText() const;
    void setHomeTaxText(const QString &text);
    QString yearLabel() const;
    QString headline() const;
    KeyedListModelBase *breakdown() { return &m_breakdown; }
    QString disclaimer() const;
    QString currency() const { return m_currency; }
    void setCurrency(const QString &currency);

    // When the screen is shown, Return in the home-tax field and "Update".
    Q_INVOKABLE void load();
    QCoro::Task<> refresh() override;

Q_SIGNALS:
    void stateChanged();
    void estimateChanged();
    void excludesForeignEarnedChanged();
    void homeTaxTextChanged();
    void currencyChanged();

private:
    void rebuildEstimate();
    std::optional<QString> amountCurrency() const;

    std::unique_ptr<TaxWorldwideViewModel> m_model;
    QString m_currency;
    KeyedListModel<TaxWorldwideRow, &TaxWorldwideRow::label> m_breakdown;
};
