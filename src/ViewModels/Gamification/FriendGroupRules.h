// The text rules of the friend-group sheets and board: what the join and create fields keep of
// what is typed, how a rank change reads, and the mail an invite is shared by.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class FriendGroupRules : public QObject
{
    Q_OBJECT

public:
    // The length of an invite code, in characters as a reader counts them.
    static constexpr int codeLength = 8;
    // The most characters a group's name may have.
    static constexpr int nameLimit = 40;

    using QObject::QObject;

    // Upper-cased, without spaces and tabs at either end, cut to the code length, repeated until
    // nothing changes (upper-casing can lengthen a text). Inner spaces and any other character
    // stay and count.
    Q_INVOKABLE static QString joinCode(const QString &typed);
    Q_INVOKABLE static bool isFullCode(const QString &code);
    // Cut to the name limit and nothing else: the name is sent as typed.
    Q_INVOKABLE static QString groupName(const QString &typed);
    // A name of only spaces and tabs cannot make a group; line breaks are not trimmed.
    Q_INVOKABLE static bool isNameUsable(const QString &name);
    Q_INVOKABLE static int characterCount(const QString &text);

    // A rank change since yesterday: none for a member new to the group, else places gained
    // (positive) or lost (negative). The number shown is the magnitude without a sign, also for
    // the most negative value, which has no positive counterpart of its width.
    static QString rankDeltaNumber(qint64 delta);
    static QString rankDeltaAccessibleName(std::optional<qint64> delta);
    Q_INVOKABLE static QString rankDeltaNumber(bool known, qint64 delta);
    Q_INVOKABLE static QString rankDeltaAccessibleName(bool known, qint64 delta);

    // The text of an invite as a mail's body carries it: the message with the code, then the link
    // on a line of its own. What the user copies when no mail application takes the mail.
    Q_INVOKABLE static QString inviteMessage(const QString &message, const QString &code,
                                             const QString &link);
    // The desktop has no share service: an invite is shared as a mail whose subject and body the
    // mail program fills in. The body is the message, the code and the link; every part is
    // percent-encoded. Empty when the link does not parse as an absolute link.
    Q_INVOKABLE static QString inviteMail(const QString &subject, const QString &message,
                                          const QString &code, const QString &link);
};
