/*
 * Presents a TaxTimeViewModel's tax estimate, occupations and jurisdictions as lists and finished
 * texts for the view. The model's signals rebuild the lists, and the remaining getters read the
 * model on each call. mainContent decides which main part is on screen, and retry follows the same
 * states to choose what to ask for again. Amounts are written in the selected jurisdiction's
 * currency, so a change of country rebuilds the deductions as much as a new estimate does.
 */
#include "ViewModels/Tax/TaxTimeScreen.h"

#include "Models/FinancialYearLabel.h"
#include "Platform/WireNumber.h"
#include "Services/CurrencyStore.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/PercentText.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tax/TaxAmountText.h"
#include "ViewModels/Tax/TaxTimeViewModel.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

std::array<ListRole<TaxJurisdictionSegment>, 2> TaxJurisdictionSegment::roles()
{
    return {listRole<&TaxJurisdictionSegment::code>("key"),
            listRole<&TaxJurisdictionSegment::title>("title")};
}

std::array<ListRole<TaxOccupationRow>, 4> TaxOccupationRow::roles()
{
    return {listRole<&TaxOccupationRow::key>("key"), listRole<&TaxOccupationRow::label>("label"),
            listRole<&TaxOccupationRow::icon>("iconText"),
            listRole<&TaxOccupationRow::isCurrent>("isCurrent")};
}

std::array<ListRole<TaxDeductionRow>, 5> TaxDeductionRow::roles()
{
    return {listRole<&TaxDeductionRow::label>("label"), listRole<&TaxDeductionRow::total>("total"),
            listRole<&TaxDeductionRow::detail>("detail"), listRole<&TaxDeductionRow::note>("note"),
            listRole<&TaxDeductionRow::showsDivider>("showsDivider")};
}

QList<TaxDeductionRow> TaxDeductionRow::rows(const QList<TaxDeductionGroup> &groups,
                                             const std::optional<QString> &currency)
{
    // Plain labels are needed here for the divider test against the last group, so uniquelyKeyed
    // has to run on the result, not before it.
    QList<TaxDeductionRow> rows;
    const QString lastLabel = groups.isEmpty() ? QString() : groups.constLast().label;
    for (const TaxDeductionGroup &group : groups) {
        rows.append(
                {.label = group.label,
                 .total = taxAmountText(group.total, currency),
                 .detail = AppLanguage::localizedPlural("%n transactions · e.g. %1", group.count)
                                   .arg(group.examples.join(u", "_s)),
                 .note = group.note,
                 .showsDivider = group.label != lastLabel});
    }
    return rows;
}

namespace {

// The result points into the list passed in and is good only as long as that list stands
// unchanged. It is null both when no country is selected and when the list lacks its code.
const TaxJurisdictionOption *selectedJurisdiction(const QList<TaxJurisdictionOption> &jurisdictions,
                                                  const std::optional<QString> &selectedCountry)
{
    if (!selectedCountry)
        return nullptr;
    const auto found
            = std::ranges::find(jurisdictions, *selectedCountry, &TaxJurisdictionOption::code);
    return found == jurisdictions.cend() ? nullptr : &*found;
}

// The service identifies groups by their label; a label it repeats gets its position appended
// so that the list keeps every group.
QList<TaxDeductionRow> uniquelyKeyed(QList<TaxDeductionRow> rows)
{
    QHash<QString, int> seen;
    for (TaxDeductionRow &row : rows) {
        // A missing label starts at 0, so the first row keeps its label. Of three rows labelled
        // "Travel", the second gets U+001F and 1 appended and the third U+001F and 2.
        const int earlier = seen[row.label]++;
        if (earlier > 0)
            row.label += u'\x1f' + QString::number(earlier);
    }
    return rows;
}

// The marginal rate the service writes as decimal text ("32.5"), in the locale's percent style
// with as many fraction digits as the service wrote (three at most); a text that reads as no
// number is shown as it came rather than lost.
QString marginalRateText(const QString &rate)
{
    const std::optional<double> percent = WireNumber::parseDouble(rate);
    if (!percent)
        return rate;
    // The service's text has a plain point whatever the locale, so the digits are counted there
    // and not in the formatted text.
    const qsizetype point = rate.indexOf(u'.');
    qsizetype fractionDigits = 0;
    // Counts the digits right after the point: "32.5" has its point at 2 and gives 1, "30" has
    // none and gives 0. The size test comes before the index, so "32." ends the loop instead of
    // reading past the text.
    while (point >= 0 && point + 1 + fractionDigits < rate.size()
           && rate[point + 1 + fractionDigits].isDigit())
        ++fractionDigits;
    // The cap turns four written digits, as in "32.1234", into three.
    return PercentText::format(*percent, int(std::min<qsizetype>(fractionDigits, 3)));
}

} // namespace

TaxTimeScreen::TaxTimeScreen(QObject *parent)
    : TaxTimeScreen(ScreenWiring<TaxTimeScreen>::dependencies(), parent)
{ }

TaxTimeScreen::TaxTimeScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(std::make_unique<TaxTimeViewModel>(std::move(dependencies.service)))
{
    TaxTimeViewModel *model = m_model.get();
    // The computed properties share stateChanged. Changed jurisdictions are not in this list
    // because rebuildJurisdictions emits the signal itself, after its segments are in place.
    for (const auto changed :
         {&TaxTimeViewModel::isLoadingChanged, &TaxTimeViewModel::isRecalculatingChanged,
          &TaxTimeViewModel::isChangingOccupationChanged, &TaxTimeViewModel::errorChanged,
          &TaxTimeViewModel::unavailableChanged, &TaxTimeViewModel::occupationChanged,
          &TaxTimeViewModel::estimateChanged, &TaxTimeViewModel::occupationAnswerChanged}) {
        connect(model, changed, this, &TaxTimeScreen::stateChanged);
    }
    connect(model, &TaxTimeViewModel::jurisdictionsChanged, this,
            &TaxTimeScreen::rebuildJurisdictions);
    connect(model, &TaxTimeViewModel::selectedCountryChanged, this, &TaxTimeScreen::stateChanged);
    connect(model, &TaxTimeViewModel::occupationsChanged, this, &TaxTimeScreen::rebuildOccupations);
    // Each row carries whether it is the current occupation, so a new choice changes the rows
    // although the list of occupations is the same.
    connect(model, &TaxTimeViewModel::occupationChanged, this, &TaxTimeScreen::rebuildOccupations);
    // The jurisdiction's currency is that of the estimate's amounts.
    for (const auto changed :
         {&TaxTimeViewModel::estimateChanged, &TaxTimeViewModel::jurisdictionsChanged,
          &TaxTimeViewModel::selectedCountryChanged})
        connect(model, changed, this, &TaxTimeScreen::rebuildEstimate);
    // Deduction rows hold finished texts and amounts, so a change of language or display currency
    // has to build them again without a new estimate.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TaxTimeScreen::rebuildEstimate);
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &TaxTimeScreen::rebuildEstimate);
}

TaxTimeScreen::~TaxTimeScreen() = default;

// The order of the tests is the rule: each one relies on those before it having failed. It works
// on plain values alone, so a state can be traced by hand: an answer received, an occupation set,
// no estimate and no load running ends in Retry.
TaxTimeScreen::Content TaxTimeScreen::mainContent(bool unavailable, AnswerState occupationAnswer,
                                                  bool hasOccupation, bool isChangingOccupation,
                                                  bool hasEstimate, bool isLoading)
{
    if (unavailable)
        return Content::Unavailable;
    // Until the answer is in, a missing occupation means unknown, not unset; testing hasOccupation
    // first would flash the picker.
    if (occupationAnswer == AnswerState::waiting)
        return Content::Nothing;
    if (occupationAnswer == AnswerState::failed)
        return Content::Retry;
    // Comes before the estimate, so that changing the occupation brings up the picker even while
    // an estimate is held.
    if (!hasOccupation || isChangingOccupation)
        return Content::OccupationPicker;
    // Tested before isLoading, so an estimate already held stays on screen while a new load runs.
    if (hasEstimate)
        return Content::Estimate;
    if (isLoading)
        return Content::Nothing;
    return Content::Retry;
}

bool TaxTimeScreen::showsWorldwideLink(const QList<TaxJurisdictionOption> &jurisdictions,
                                       const std::optional<QString> &selectedCountry)
{
    const TaxJurisdictionOption *selected = selectedJurisdiction(jurisdictions, selectedCountry);
    // A jurisdiction that does not say whether it is worldwide counts as not, and so does a
    // missing selection.
    return selected && selected->worldwide.value_or(false);
}

// None when no listed jurisdiction matches the selection; taxAmountText is then called without a
// currency.
std::optional<QString>
TaxTimeScreen::amountCurrency(const QList<TaxJurisdictionOption> &jurisdictions,
                              const std::optional<QString> &selectedCountry)
{
    const TaxJurisdictionOption *selected = selectedJurisdiction(jurisdictions, selectedCountry);
    return selected ? std::optional(selected->currency) : std::nullopt;
}

QString TaxTimeScreen::amountText(const QString &decimalText) const
{
    return taxAmountText(decimalText,
                         amountCurrency(m_model->jurisdictions(), m_model->selectedCountry()));
}

std::optional<QString> TaxTimeScreen::coverageNote(const TaxRefundEstimate &estimate)
{
    // Eleven months still get the note and twelve do not. An income whose source is "entered" gets
    // none, however few months are covered.
    if (estimate.monthsCovered > 11 || estimate.grossIncomeSource == u"entered"_s)
        return std::nullopt;
    return AppLanguage::localizedPlural(
            "We could only see %n months of this financial year, so the real numbers may be "
            "higher.",
            estimate.monthsCovered);
}

QString TaxTimeScreen::pickSubtitle(std::optional<int> pickedCount)
{
    // No count, zero and a negative count all lead to the invitation; 3 gives "3 picked by you".
    const int count = pickedCount.value_or(0);
    if (count < 1)
        return AppLanguage::localized("Mark the spending that was for work, and what kind");
    return AppLanguage::localizedPlural("%n picked by you", count);
}

bool TaxTimeScreen::isLoading() const
{
    return m_model->isLoading();
}

bool TaxTimeScreen::isRecalculating() const
{
    return m_model->isRecalculating();
}

QString TaxTimeScreen::error() const
{
    return m_model->errorText();
}

bool TaxTimeScreen::showsLoader() const
{
    // Once an estimate is held, a further load leaves it in place and shows no loader.
    return m_model->isLoading() && !m_model->estimate();
}

TaxTimeScreen::Content TaxTimeScreen::content() const
{
    return mainContent(m_model->unavailable(), m_model->occupationAnswer(),
                       m_model->occupation().has_value(), m_model->isChangingOccupation(),
                       m_model->estimate().has_value(), m_model->isLoading());
}

bool TaxTimeScreen::showsCancel() const
{
    // Cancelling needs an occupation to go back to. Without one, mainContent would keep the picker
    // up whatever the flag says.
    return m_model->occupation() && m_model->isChangingOccupation();
}

bool TaxTimeScreen::showsSwitcher() const
{
    // With a single jurisdiction there is nothing to switch to.
    return m_model->jurisdictions().size() >= 2;
}

QString TaxTimeScreen::selectedCountry() const
{
    return m_model->selectedCountryText();
}

QString TaxTimeScreen::yearLabel() const
{
    const auto &estimate = m_model->estimate();
    if (!estimate)
        return {};
    // Upper case by the app's chosen locale, as the rules differ between languages: Turkish turns
    // "i" into a dotted capital.
    return AppLanguage::currentLocale().toUpper(
            financialYearLabel(estimate->fyStart, estimate->fyEnd));
}

QString TaxTimeScreen::headline() const
{
    const auto &estimate = m_model->estimate();
    if (!estimate)
        return {};
    // The refund boost is preferred and marked with "~" as approximate; without it the total of
    // the candidates stands in. headlineCaption makes the same test and must change along with
    // this one, or the words would describe the other number.
    if (estimate->refundBoostEstimate)
        return AppLanguage::localized("~%1").arg(amountText(*estimate->refundBoostEstimate));
    return amountText(estimate->totalCandidates);
}

QString TaxTimeScreen::headlineCaption() const
{
    const auto &estimate = m_model->estimate();
    if (!estimate)
        return {};
    if (estimate->refundBoostEstimate)
        return AppLanguage::localized("potential refund boost if the expenses below are claimable");
    return AppLanguage::localized("in possible work-related expenses found. Connect more history "
                                  "for a refund estimate");
}

QString TaxTimeScreen::incomeBasis() const
{
    const auto &estimate = m_model->estimate();
    // The sentence needs both the income and the rate, so if either is missing there is no text at
    // all.
    if (!estimate || !estimate->grossIncomeEstimate || !estimate->marginalRatePct)
        return {};
    return estimate->basisText(amountText(*estimate->grossIncomeEstimate),
                               marginalRateText(*estimate->marginalRatePct));
}

bool TaxTimeScreen::showsEnteredPaysNote() const
{
    const auto &estimate = m_model->estimate();
    // A text from incomeBasis() implies that an estimate is held, and && stops before the
    // dereference when there is none. The two tests cannot be swapped.
    return !incomeBasis().isEmpty() && estimate->grossIncomeSource == u"entered"_s;
}

QString TaxTimeScreen::coverageNote() const
{
    const auto &estimate = m_model->estimate();
    return estimate ? coverageNote(*estimate).value_or(QString()) : QString();
}

QString TaxTimeScreen::pickSubtitle() const
{
    const auto &estimate = m_model->estimate();
    // Without an estimate the count is none, which gives the same invitation as zero picks.
    return pickSubtitle(estimate ? estimate->pickedCount : std::nullopt);
}

bool TaxTimeScreen::showsWorldwideLink() const
{
    return showsWorldwideLink(m_model->jurisdictions(), m_model->selectedCountry());
}

QString TaxTimeScreen::jurisdictionCurrency() const
{
    return amountCurrency(m_model->jurisdictions(), m_model->selectedCountry()).value_or(QString());
}

QString TaxTimeScreen::deductionsHeader() const
{
    const auto &estimate = m_model->estimate();
    if (!estimate)
        return {};
    // The same total that headline falls back to, so both show one number when there is no refund
    // boost.
    return AppLanguage::localized("Possible deductions · %1")
            .arg(amountText(estimate->totalCandidates));
}

QString TaxTimeScreen::disclaimer() const
{
    const auto &estimate = m_model->estimate();
    return estimate ? estimate->disclaimer : QString();
}

void TaxTimeScreen::appear()
{
    // Stopped by the model when the screen goes.
    m_model->refresh();
}

QCoro::Task<> TaxTimeScreen::refresh()
{
    // The model stops its waits when the screen goes; nothing here is touched afterwards.
    co_await m_model->refresh();
}

void TaxTimeScreen::selectCountry(const QString &code)
{
    m_model->selectCountry(code);
}

void TaxTimeScreen::chooseOccupation(const QString &key)
{
    m_model->chooseOccupation(key);
}

void TaxTimeScreen::recalculate()
{
    m_model->recalculate();
}

void TaxTimeScreen::retry()
{
    // Retry comes up in two states. If the occupation answer failed, everything is asked for
    // again; if it was received, just the estimate is missing and recalculating is enough.
    if (m_model->occupationAnswer() == AnswerState::received)
        m_model->recalculate();
    else
        m_model->refresh();
}

void TaxTimeScreen::changeOccupation()
{
    // Only the flag changes and the occupation stays set, which is what lets cancelChange return
    // to the content shown before.
    m_model->setChangingOccupation(true);
}

void TaxTimeScreen::cancelChange()
{
    m_model->setChangingOccupation(false);
}

void TaxTimeScreen::rebuildJurisdictions()
{
    QList<TaxJurisdictionSegment> segments;
    // Codes are the keys of the segments and are also what selectCountry takes, so each may appear
    // once.
    QSet<QString> codes;
    for (const TaxJurisdictionOption &option : m_model->jurisdictions()) {
        // The first entry with a code names its segment.
        if (codes.contains(option.code))
            continue;
        codes.insert(option.code);
        segments.append({.code = option.code, .title = option.name});
    }
    m_jurisdictions.replace(segments);
    // Sent after the segments are replaced; the switcher, the worldwide link and the currency all
    // depend on the jurisdictions too.
    Q_EMIT stateChanged();
}

void TaxTimeScreen::rebuildOccupations()
{
    QList<TaxOccupationRow> rows;
    for (const TaxOccupation &occupation : m_model->occupations()) {
        // With no occupation set, the comparison with the empty optional is false for each row, so
        // none is marked current.
        rows.append({.key = occupation.key,
                     .label = occupation.label,
                     .icon = occupation.icon,
                     .isCurrent = occupation.key == m_model->occupation()});
    }
    m_occupations.replace(rows);
}

void TaxTimeScreen::rebuildEstimate()
{
    const auto &estimate = m_model->estimate();
    // Without an estimate the list is emptied, so no deductions of an earlier one stay behind.
    m_deductions.replace(
            estimate ? uniquelyKeyed(TaxDeductionRow::rows(
                    estimate->groups,
                    amountCurrency(m_model->jurisdictions(), m_model->selectedCountry())))
                     : QList<TaxDeductionRow>());
    // Sent last, so that whoever reads the estimate's texts on this signal finds the matching rows
    // in place. It is sent for a new currency or language too, not just for a new estimate.
    Q_EMIT estimateChanged();
}
