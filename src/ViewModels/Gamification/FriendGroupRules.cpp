/*
 * Turns typed text, rank changes and invites into the text that is shown or sent. The functions
 * are static and keep no state. Lengths are counted in graphemes, so an accented letter or an
 * emoji made of several code units counts as one character. The overloads with a known flag serve
 * QML and pass on to the others.
 */
#include "ViewModels/Gamification/FriendGroupRules.h"

#include "Shared/AppLanguage.h"
#include "Shared/GraphemePrefix.h"
#include "ViewModels/SharedBudgets/SharedBudgetText.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString FriendGroupRules::joinCode(const QString &typed)
{
    QString code = typed;
    // One pass may not settle: "abcdefg h" is cut to "ABCDEFG " with a space at its end, the
    // second pass trims that to "ABCDEFG", and the third changes nothing and returns. Trimming
    // comes before the cut so that leading spaces take no place in the code.
    for (;;) {
        const QString next = graphemePrefix(trimmedSpacesAndTabs(code.toUpper()), codeLength);
        if (next == code)
            return code;
        code = next;
    }
}

bool FriendGroupRules::isFullCode(const QString &code)
{
    return graphemeCount(code) == codeLength;
}

QString FriendGroupRules::groupName(const QString &typed)
{
    return graphemePrefix(typed, nameLimit);
}

bool FriendGroupRules::isNameUsable(const QString &name)
{
    return !trimmedSpacesAndTabs(name).isEmpty();
}

int FriendGroupRules::characterCount(const QString &text)
{
    return graphemeCount(text);
}

// For -3 the cast gives 2^64 - 3, and subtracting that from 0 wraps round to 3.
QString FriendGroupRules::rankDeltaNumber(qint64 delta)
{
    // Negating in unsigned arithmetic is defined for every value, the most negative among them.
    const quint64 magnitude
            = delta < 0 ? 0 - static_cast<quint64>(delta) : static_cast<quint64>(delta);
    return QString::number(magnitude);
}

QString FriendGroupRules::rankDeltaAccessibleName(std::optional<qint64> delta)
{
    if (!delta)
        return AppLanguage::localized("new to this group");
    if (*delta == 0)
        return AppLanguage::localized("no change");
    // One place reads as one; the count itself may pass any int, so it is never a plural's %n.
    if (*delta == 1 || *delta == -1)
        return *delta > 0 ? AppLanguage::localized("up 1 place")
                          : AppLanguage::localized("down 1 place");
    const QString places = rankDeltaNumber(*delta);
    return *delta > 0 ? AppLanguage::localized("up %1 places").arg(places)
                      : AppLanguage::localized("down %1 places").arg(places);
}

QString FriendGroupRules::rankDeltaNumber(bool known, qint64 delta)
{
    return known ? rankDeltaNumber(delta) : QString();
}

QString FriendGroupRules::rankDeltaAccessibleName(bool known, qint64 delta)
{
    return rankDeltaAccessibleName(known ? std::optional(delta) : std::nullopt);
}

QString FriendGroupRules::inviteMessage(const QString &message, const QString &code,
                                        const QString &link)
{
    // Both arguments go into one arg call, so a "%2" inside the message itself is not replaced by
    // the code.
    return AppLanguage::localized("%1 Code: %2").arg(message, code) + u'\n' + link;
}

QString FriendGroupRules::inviteMail(const QString &subject, const QString &message,
                                     const QString &code, const QString &link)
{
    const QUrl parsed(link, QUrl::StrictMode);
    // A link without a scheme counts as relative and gives no mail.
    if (!parsed.isValid() || parsed.isRelative())
        return QString();
    const QString body = inviteMessage(message, code, link);
    // Encoding the subject and body keeps a "&" or "=" in them from being read as part of the mail
    // link. The result is plain ASCII, so fromLatin1 loses nothing.
    return u"mailto:?subject="_s + QString::fromLatin1(QUrl::toPercentEncoding(subject))
            + u"&body="_s + QString::fromLatin1(QUrl::toPercentEncoding(body));
}
