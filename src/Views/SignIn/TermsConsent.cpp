/*
 * Builds the consent sentence, finds the page names in it and cuts it at those places. linked()
 * and unlinked() both walk the result of findLinks(), one keeping the links as markup and the
 * other dropping them, so the spoken pieces match the links shown. Positions count characters of
 * the plain text, which is why escaping comes last, piece by piece.
 */
#include "TermsConsent.h"

#include "Platform/SystemBrowser.h"
#include "Shared/AppLanguage.h"
#include "Shared/MakerPages.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Found
{
    qsizetype start;
    qsizetype length;
    QUrl page;
};

// The first occurrence of each link's words in `plain`, in the order they stand, leaving out
// words that are missing or overlap a link found before.
std::vector<Found> findLinks(const QString &plain, const QList<TermsConsent::Link> &links)
{
    // On an overlap the link earlier in the list wins, whatever its place in the text.
    std::vector<Found> found;
    for (const TermsConsent::Link &link : links) {
        if (link.words.isEmpty())
            continue;
        const qsizetype start = plain.indexOf(link.words);
        if (start < 0)
            continue;
        const qsizetype end = start + link.words.size();
        const bool overlaps = std::ranges::any_of(found, [&](const Found &earlier) {
            // Ranges exclude their end, so links that merely touch both stay. With the action "Go"
            // in English, Terms of Use covers 29 to 41 and Privacy Policy 46 to 60: 46 < 41 is
            // false, so both are kept.
            return start < earlier.start + earlier.length && earlier.start < end;
        });
        if (!overlaps)
            found.push_back({start, link.words.size(), link.page});
    }
    // A translation may name the pages in the other order, and the callers walk the text forwards,
    // so the links must be sorted by position.
    std::ranges::sort(found, {}, &Found::start);
    return found;
}

QList<TermsConsent::Link> makersPages()
{
    return {{AppLanguage::localized("Terms of Use"), MakerPages::termsPageURL()},
            {AppLanguage::localized("Privacy Policy"), MakerPages::privacyPageURL()}};
}

} // namespace

TermsConsent::TermsConsent(QObject *parent)
    : QObject(parent)
{ }

QString TermsConsent::plainSentence(const QString &action)
{
    return AppLanguage::localized("By tapping %1 you accept our Terms of Use and Privacy Policy.")
            .arg(action);
}

QString TermsConsent::sentence(const QString &action)
{
    return linked(plainSentence(action), makersPages());
}

QStringList TermsConsent::spokenWords(const QString &action)
{
    return unlinked(plainSentence(action), makersPages());
}

// Compares whole URLs, so the link must be the address linked() wrote, once the text item has
// undone the escaping.
QString TermsConsent::pageTitle(const QString &link)
{
    const QUrl page(link);
    if (page == MakerPages::termsPageURL())
        return AppLanguage::localized("Terms of Use");
    if (page == MakerPages::privacyPageURL())
        return AppLanguage::localized("Privacy Policy");
    return {};
}

void TermsConsent::openPage(const QString &link)
{
    SystemBrowser().openInBrowser(QUrl(link));
}

QString TermsConsent::linked(const QString &plain, const QList<Link> &links)
{
    QString rich;
    qsizetype position = 0;
    for (const Found &link : findLinks(plain, links)) {
        // Links are sorted and do not overlap, so this length is zero or more.
        rich += plain.mid(position, link.start - position).toHtmlEscaped();
        // Escaping the address too keeps a quote or an ampersand in it from ending or altering the
        // attribute.
        rich += u"<a href=\""_s + link.page.toString(QUrl::FullyEncoded).toHtmlEscaped() + u"\">"_s
                + plain.mid(link.start, link.length).toHtmlEscaped() + u"</a>"_s;
        position = link.start + link.length;
    }
    rich += plain.mid(position).toHtmlEscaped();
    return rich;
}

QStringList TermsConsent::unlinked(const QString &plain, const QList<Link> &links)
{
    QStringList pieces;
    qsizetype position = 0;
    for (const Found &link : findLinks(plain, links)) {
        // For "Go" the cuts are 0 to 29, 41 to 46 and from 60 on. A link at the very start gives
        // an empty first piece, which keeps the count at one more than the links.
        pieces.append(plain.mid(position, link.start - position).trimmed());
        position = link.start + link.length;
    }
    pieces.append(plain.mid(position).trimmed());
    return pieces;
}
