// The consent line under the main action of the landing and sign-up screens: "By tapping
// <action> you accept our Terms of Use and Privacy Policy.", with the two page names as links to
// the maker's pages. Everything is looked up in the application's language at the call; a
// translation that does not contain a page's name shows that part without its link.
//
// The result is rich text for a Text item with Text.StyledText: every character that is not a
// link's markup is escaped. A clicked link goes to openPage(), which hands it to the desktop's
// browser on the browser's terms.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class TermsConsent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Link
    {
        QString words;
        QUrl page;
    };

    explicit TermsConsent(QObject *parent = nullptr);

    // `action`: the name of the button, already looked up.
    Q_INVOKABLE static QString sentence(const QString &action);
    // The sentence as words, without its links.
    Q_INVOKABLE static QString plainSentence(const QString &action);
    // What a screen reader hears of the line besides its links, which it hears as the stops Tab
    // reaches: the words before the first link, between each two and after the last, one more
    // than the links the sentence makes ("By tapping Go you accept our", "and", "."), so that
    // no page is heard twice. Blank pieces stay as empty texts.
    Q_INVOKABLE static QStringList spokenWords(const QString &action);
    // Opens a link of the sentence through SystemBrowser, which takes https pages only.
    Q_INVOKABLE static void openPage(const QString &link);
    // The name of the page a link of the sentence opens ("Terms of Use", "Privacy Policy"), for
    // the link's accessible name; empty for a link the sentence does not make.
    Q_INVOKABLE static QString pageTitle(const QString &link);

    // `plain` escaped, with the first occurrence of each link's words (exact, case-sensitive)
    // made a link; words that are missing, or that overlap a link found before, stay plain.
    static QString linked(const QString &plain, const QList<Link> &links);
    // The pieces of `plain` that linked() leaves plain, trimmed: one more than the links made.
    static QStringList unlinked(const QString &plain, const QList<Link> &links);
};
