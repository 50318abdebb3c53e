// The tax-time screen's state for the view: which main content shows, the jurisdiction switcher's
// segments, the occupation rows, the refund card's texts and the estimate section's links,
// deduction rows and disclaimer. It reads everything through its TaxTimeViewModel over a tax
// service on the shared client, and rebuilds its texts whenever the model, the language or the
// display currency changes.
//
// Main thread only; made with its screen and gone with it, stopping the model's requests.
#pragma once

#include "Models/TaxJurisdictionOption.h"
#include "Models/TaxRefundEstimate.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TaxEstimating;
class TaxTimeViewModel;

// One segment of the jurisdiction switcher; its code is the role "key".
struct TaxJurisdictionSegment
{
    QString code;
    QString title;

    static std::array<ListRole<TaxJurisdictionSegment>, 2> roles();
};

// One row of the occupation picker.
struct TaxOccupationRow
{
    QString key;
    QString label;
    QString icon;
    // The service's icon, the role "iconText".
    // The saved occupation.
    bool isCurrent = false;

    static std::array<ListRole<TaxOccupationRow>, 4> roles();
};

// One group of the deductions card, its texts ready to show.
struct TaxDeductionRow
{
    QString label;
    QString total;
    // "<count> transactions · e.g. <examples>".
    QString detail;
    QString note;
    bool showsDivider = false;

    static std::array<ListRole<TaxDeductionRow>, 5> roles();
    // The rows of the groups in order, their totals in `currency` (taxAmountText); a group
    // carrying the last group's label has no divider.
    static QList<TaxDeductionRow> rows(const QList<TaxDeductionGroup> &groups,
                                       const std::optional<QString> &currency = std::nullopt);
};

class TaxTimeScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isRecalculating READ isRecalculating NOTIFY stateChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // The first load, before any estimate: the loader covers the screen.
    Q_PROPERTY(bool showsLoader READ showsLoader NOTIFY stateChanged)
    Q_PROPERTY(Content content READ content NOTIFY stateChanged)
    // The bar's Cancel: only over a saved occupation while the picker is open again.
    Q_PROPERTY(bool showsCancel READ showsCancel NOTIFY stateChanged)
    Q_PROPERTY(bool showsSwitcher READ showsSwitcher NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModelBase *jurisdictions READ jurisdictions CONSTANT)
    // Empty when none is selected.
    Q_PROPERTY(QString selectedCountry READ selectedCountry NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModelBase *occupations READ occupations CONSTANT)
    // The refund card, upper case.
    Q_PROPERTY(QString yearLabel READ yearLabel NOTIFY estimateChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY estimateChanged)
    Q_PROPERTY(QString headlineCaption READ headlineCaption NOTIFY estimateChanged)
    // Empty without both the income and the marginal rate.
    Q_PROPERTY(QString incomeBasis READ incomeBasis NOTIFY estimateChanged)
    Q_PROPERTY(bool showsEnteredPaysNote READ showsEnteredPaysNote NOTIFY estimateChanged)
    // Empty when the year was seen whole, or the income comes from the pays entered.
    Q_PROPERTY(QString coverageNote READ coverageNote NOTIFY estimateChanged)
    Q_PROPERTY(QString pickSubtitle READ pickSubtitle NOTIFY estimateChanged)
    Q_PROPERTY(bool showsWorldwideLink READ showsWorldwideLink NOTIFY stateChanged)
    // The selected jurisdiction's currency code, which its estimates are in; empty without one.
    Q_PROPERTY(QString jurisdictionCurrency READ jurisdictionCurrency NOTIFY stateChanged)
    Q_PROPERTY(QString deductionsHeader READ deductionsHeader NOTIFY estimateChanged)
    Q_PROPERTY(KeyedListModelBase *deductions READ deductions CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer NOTIFY estimateChanged)

public:
    // What the main content shows, the first that applies.
    enum class Content { Unavailable, OccupationPicker, Estimate, Nothing, Retry };
    Q_ENUM(Content)

    struct Dependencies
    {
        std::shared_ptr<TaxEstimating> service;
    };

    // Over its installed wiring.
    explicit TaxTimeScreen(QObject *parent = nullptr);
    explicit TaxTimeScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~TaxTimeScreen() override;

    // No occupation is asked for before the recorded one and the list came: until then nothing
    // shows under the loader, and a failure offers to try again.
    static Content mainContent(bool unavailable, AnswerState occupationAnswer, bool hasOccupation,
                               bool isChangingOccupation, bool hasEstimate, bool isLoading);
    static bool showsWorldwideLink(const QList<TaxJurisdictionOption> &jurisdictions,
                                   const std::optional<QString> &selectedCountry);
    // The currency of the estimate's amounts: the selected jurisdiction's; none (the display
    // currency) while no jurisdiction is selected or the selected one is not listed.
    static std::optional<QString> amountCurrency(const QList<TaxJurisdictionOption> &jurisdictions,
                                                 const std::optional<QString> &selectedCountry);
    // The months note; none for a whole year or an income from the pays entered.
    static std::optional<QString> coverageNote(const TaxRefundEstimate &estimate);
    static QString pickSubtitle(std::optional<int> pickedCount);

    TaxTimeViewModel &model() { return *m_model; }

    bool isLoading() const;
    bool isRecalculating() const;
    QString error() const;
    bool showsLoader() const;
    Content content() const;
    bool showsCancel() const;
    bool showsSwitcher() const;
    KeyedListModelBase *jurisdictions() { return &m_jurisdictions; }
    QString selectedCountry() const;
    KeyedListModelBase *occupations() { return &m_occupations; }
    QString yearLabel() const;
    QString headline() const;
    QString headlineCaption() const;
    QString incomeBasis() const;
    bool showsEnteredPaysNote() const;
    QString coverageNote() const;
    QString pickSubtitle() const;
    bool showsWorldwideLink() const;
    QString jurisdictionCurrency() const;
    QString deductionsHeader() const;
    KeyedListModelBase *deductions() { return &m_deductions; }
    QString disclaimer() const;

    // Each time the screen comes into view: a load, then the recalculation asked for meanwhile.
    Q_INVOKABLE void appear();
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void selectCountry(const QString &code);
    Q_INVOKABLE void chooseOccupation(const QString &key);
    // "Try again", "Recalculate", and a change reported by the pays or pick screen.
    Q_INVOKABLE void recalculate();
    // "Try again": the whole load when the occupation never came, else the estimate again.
    Q_INVOKABLE void retry();
    // Opens the picker over the saved occupation; the banner goes with it.
    Q_INVOKABLE void changeOccupation();
    // Closes it again, keeping the banner.
    Q_INVOKABLE void cancelChange();

Q_SIGNALS:
    void stateChanged();
    void estimateChanged();

private:
    void rebuildJurisdictions();
    void rebuildOccupations();
    void rebuildEstimate();
    QString amountText(const QString &decimalText) const;

    std::unique_ptr<TaxTimeViewModel> m_model;
    KeyedListModel<TaxJurisdictionSegment, &TaxJurisdictionSegment::code> m_jurisdictions;
    KeyedListModel<TaxOccupationRow, &TaxOccupationRow::key> m_occupations;
    KeyedListModel<TaxDeductionRow, &TaxDeductionRow::label> m_deductions;
};
