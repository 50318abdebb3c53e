/*
 * Turns a passkey into the finished strings a list row shows. make() copies the id and name, picks
 * the symbol and has detailLineOf() word the dates, which dayLabel() formats one by one. Text is
 * fixed in the given locale, so a language change calls for new rows.
 */
#include "ViewModels/Passkeys/PasskeyListRow.h"

#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A missing date and one that does not parse both give nullopt, so the caller words them alike.
std::optional<QString> dayLabel(const std::optional<QString> &text, const QLocale &locale)
{
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> moment = Passkey::date(*text);
    if (!moment)
        return std::nullopt;
    return DateLabels::mediumDateLabel(DateLabels::localDay(*moment), locale);
}

} // namespace

PasskeyListRow PasskeyListRow::make(const Passkey &passkey, const QLocale &locale)
{
    // An unknown backup state counts as not synced.
    return {passkey.id, passkey.name, detailLineOf(passkey, locale),
            passkey.backedUp.value_or(false) ? u"icloud.fill"_s : u"key.fill"_s};
}

QString PasskeyListRow::detailLineOf(const Passkey &passkey, const QLocale &locale)
{
    const std::optional<QString> added = dayLabel(passkey.createdAt, locale);
    const std::optional<QString> lastUsed = dayLabel(passkey.lastUsedAt, locale);
    // Passing both dates to one arg() call fills the places in a single pass, so a date's own text
    // is never searched for markers.
    if (added && lastUsed)
        return AppLanguage::localized("Added %1. Last used %2.").arg(*added, *lastUsed);
    if (added)
        return AppLanguage::localized("Added %1. Not used yet.").arg(*added);
    if (lastUsed)
        return AppLanguage::localized("Last used %1.").arg(*lastUsed);
    return AppLanguage::localized("Not used yet.");
}

std::array<ListRole<PasskeyListRow>, 4> PasskeyListRow::roles()
{
    return {listRole<&PasskeyListRow::id>("passkeyId"), listRole<&PasskeyListRow::name>("name"),
            listRole<&PasskeyListRow::detailLine>("detailLine"),
            listRole<&PasskeyListRow::systemImage>("systemImage")};
}
