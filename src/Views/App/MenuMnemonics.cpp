/*
 * Gives out letters greedily, from the first title to the last: each letter chosen goes into a set
 * that the later titles must avoid. A typed letter is matched by working the same layout out
 * again, so the titles must come in the same order and wording as the rows shown, or the letter
 * reaches another row.
 */
#include "Views/App/MenuMnemonics.h"

#include <QSet>

namespace {

QString folded(QChar letter)
{
    return QString(letter).toCaseFolded();
}

// Where `title` has a letter not in `taken`, word beginnings first; -1 when it has none.
int freeLetter(const QString &title, const QSet<QString> &taken)
{
    // Two passes: for "File", "Format" the first takes F at 0; the second finds F taken at its
    // only word start and falls back to o at 1.
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype at = 0; at < title.size(); ++at) {
            const QChar letter = title.at(at);
            const bool startsWord = at == 0 || !title.at(at - 1).isLetterOrNumber();
            if (letter.isLetter() && (startsWord || !wordStartsOnly)
                && !taken.contains(folded(letter)))
                return int(at);
        }
    }
    return -1;
}

} // namespace

QList<int> MenuMnemonics::positions(const QStringList &titles)
{
    QList<int> positions;
    positions.reserve(titles.size());
    QSet<QString> taken;
    for (const QString &title : titles) {
        const int at = freeLetter(title, taken);
        if (at >= 0)
            taken.insert(folded(title.at(at)));
        // Appended even when it is -1, so that entry n belongs to title n, as rowFor relies on.
        positions.append(at);
    }
    return positions;
}

int MenuMnemonics::rowFor(const QStringList &titles, const QString &typed)
{
    if (typed.size() != 1 || !typed.at(0).isLetter())
        return -1;
    const QList<int> at = positions(titles);
    for (qsizetype row = 0; row < titles.size(); ++row) {
        if (at[row] >= 0 && folded(titles[row].at(at[row])) == folded(typed.at(0)))
            return int(row);
    }
    return -1;
}
