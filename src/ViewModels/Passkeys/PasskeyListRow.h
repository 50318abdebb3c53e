// One passkey as the passkey list draws it: its name, the line of its dates and its symbol.
#pragma once

#include "Models/Passkey.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QString>

#include <array>

struct PasskeyListRow
{
    QString id;
    // As the user named it, untranslated.
    QString name;
    QString detailLine;
    // "icloud.fill" for a passkey that syncs across devices, "key.fill" otherwise.
    QString systemImage;

    static PasskeyListRow make(const Passkey &passkey, const QLocale &locale);

    // "Added <date>. Last used <date>.", "Added <date>. Not used yet." or "Not used yet.", with
    // abbreviated dates in `locale` on the days the moments fall on here. A last use whose
    // creation date does not read still shows, as "Last used <date>.".
    static QString detailLineOf(const Passkey &passkey, const QLocale &locale);

    static std::array<ListRole<PasskeyListRow>, 4> roles();

    friend bool operator==(const PasskeyListRow &, const PasskeyListRow &) = default;
};
