/*
 * Edits a draft split and shows it as one row per member. show() hands over the draft, the
 * members, the limit and the currency; later edits go through the draft's own operations, and
 * rebuild() then makes all the rows anew from that state. Edits announce draftEdited only after
 * the rebuild, so a listener that reads the rows finds them matching the draft.
 */
#include "ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"

#include <charconv>
#include <limits>

namespace {

// The member's part of the limit; 0 when the product does not fit.
Decimal partOfLimit(Decimal limit, qint64 percent)
{
    // Multiplying first and allowing two more decimal places keeps the division by 100 exact
    // unless maxScale caps it: 33 percent of 99.99 is 3299.67 / 100 = 32.9967.
    try {
        return (limit * Decimal::fromInt(percent))
                .divided(Decimal::fromInt(100), std::min(limit.scale() + 2, Decimal::maxScale),
                         RoundingMode::plain);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

std::array<ListRole<SharedBudgetSplitRow>, 6> SharedBudgetSplitRow::roles()
{
    return {listRole<&SharedBudgetSplitRow::memberId>("memberId"),
            listRole<&SharedBudgetSplitRow::name>("name"),
            listRole<&SharedBudgetSplitRow::amountText>("amountText"),
            listRole<&SharedBudgetSplitRow::percentText>("percentText"),
            listRole<&SharedBudgetSplitRow::percentLabel>("percentLabel"),
            listRole<&SharedBudgetSplitRow::fieldName>("fieldName")};
}

SharedBudgetSplitEditorModel::SharedBudgetSplitEditorModel(QObject *parent)
    : QObject(parent)
{
    // The rows hold finished translated texts, so a language change has to rebuild them.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SharedBudgetSplitEditorModel::rebuild);
}

void SharedBudgetSplitEditorModel::show(const SharedBudgetSplitDraft &draft,
                                        const QList<SharedBudgetMember> &members, Decimal limit,
                                        const QString &currency)
{
    // Compared before m_draft is replaced. isCustom notifies through draftEdited, so a new mode
    // must send it, while a draft that differs only in its shares does not.
    const bool modeChanges = draft.mode != m_draft.mode;
    m_draft = draft;
    m_members = members;
    m_limit = limit;
    m_currency = currency;
    rebuild();
    if (modeChanges)
        Q_EMIT draftEdited();
}

void SharedBudgetSplitEditorModel::setLimit(Decimal limit)
{
    // The scale counts besides the value because partOfLimit() derives the scale of its result
    // from it.
    if (limit == m_limit && limit.scale() == m_limit.scale())
        return;
    m_limit = limit;
    rebuild();
}

void SharedBudgetSplitEditorModel::setCustom(bool custom)
{
    if (custom == isCustom())
        return;
    m_draft.setMode(custom ? SharedBudgetSplitMode::custom : SharedBudgetSplitMode::equal);
    rebuild();
    Q_EMIT draftEdited();
}

qint64 SharedBudgetSplitEditorModel::percent(const QString &memberId) const
{
    for (const SharedBudgetSplitDraft::Share &share : m_draft.shares) {
        if (share.memberID == memberId)
            return share.percent;
    }
    return 0;
}

void SharedBudgetSplitEditorModel::typePercent(const QString &memberId, const QString &typed)
{
    // The copy shows whether the edit changed the draft; typing the percent already stored sends
    // no draftEdited.
    const SharedBudgetSplitDraft before = m_draft;
    m_draft.setPercent(percentTyped(typed), memberId);
    // The field shows the stored percent again even when nothing was stored, so that dropped
    // characters do not stay in it.
    rebuild();
    if (m_draft != before)
        Q_EMIT draftEdited();
}

qint64 SharedBudgetSplitEditorModel::percentTyped(const QString &typed)
{
    std::string digits;
    for (const char32_t codePoint : typed.toUcs4()) {
        // Signs, spaces and separators are skipped, so "25 %" gives 25, "1.5" gives 15 and "-5"
        // gives 5. A numeral such as "½" passes this check and makes the whole result 0 at the
        // next one.
        if (!QChar::isNumber(codePoint))
            continue;
        if (codePoint < U'0' || codePoint > U'9')
            return 0;
        digits.push_back(static_cast<char>(codePoint));
    }
    qint64 value = 0;
    // With no digits from_chars reports an invalid argument, and with a number beyond qint64 a
    // range error; both end as 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return value;
}

QString SharedBudgetSplitEditorModel::problem() const
{
    return m_draft.validationMessage().value_or(QString());
}

QString SharedBudgetSplitEditorModel::total() const
{
    // Nothing is summed here: a custom draft without a validation message is taken to add up to
    // 100.
    if (!isCustom() || m_draft.validationMessage())
        return {};
    return AppLanguage::localized("Adds up to %1 percent.").arg(100);
}

void SharedBudgetSplitEditorModel::rebuild()
{
    QList<SharedBudgetSplitRow> rows;
    rows.reserve(m_members.size());
    // The members decide which rows exist and in what order; one without a share in the draft
    // still gets a row, at 0 percent.
    for (const SharedBudgetMember &member : m_members) {
        const qint64 memberPercent = percent(member.id);
        rows.append(
                {.memberId = member.id,
                 .name = member.isCurrentUser
                         ? AppLanguage::localized("%1 (you)").arg(member.displayName)
                         : member.displayName,
                 .amountText = AppLanguage::localized("%1 of the limit")
                                       .arg(sharedBudgetMoneyText(
                                               partOfLimit(m_limit, memberPercent), m_currency)),
                 .percentText = QString::number(memberPercent),
                 .percentLabel
                 = AppLanguage::localized("%1 percent").arg(QString::number(memberPercent)),
                 .fieldName = AppLanguage::localized("Percent for %1").arg(member.displayName)});
    }
    m_rows.replace(rows);
    Q_EMIT textsChanged();
}
