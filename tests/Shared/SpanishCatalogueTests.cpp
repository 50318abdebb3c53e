// The Spanish catalogue read as a localiser reads it, against the glossary kept beside it
// (i18n/glossary-es.tsv): one term for each thing, statuses that agree with their noun, one
// regional variant, and no figure written by hand into a translation.
#include "TestSupport/BuildPaths.h"
#include "TestSupport/QtPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;

// Its own namespace, as the tests are compiled in batches with their neighbours.
namespace {
namespace SpanishCatalogue {

// One entry of a Qt translation file, filled in piece by piece by readCatalogue and then only read
// by the checks.
struct CatalogueMessage
{
    QString context;
    QString source;
    // The disambiguation, empty if the entry has none. For a status it begins with the noun, as in
    // "challenge status".
    QString comment;
    QStringList forms; // the translation, or its plural forms
};

// A catalogue's live messages; retired ones never show.
QList<CatalogueMessage> readCatalogue(QIODevice &file)
{
    // A single pass over the XML with state kept between elements: a context's name holds for the
    // messages after it, a message's start tag begins a blank entry, its children fill that in,
    // and its end tag stores it.
    QList<CatalogueMessage> messages;
    QXmlStreamReader reader(&file);
    QString context;
    CatalogueMessage message;
    bool retired = false;
    bool counted = false;
    while (!reader.atEnd()) {
        // The entry is stored at its end tag because only then are its translation and type known.
        // readElementText stops at the child's own end tag, so this one is still to come.
        if (reader.readNext() == QXmlStreamReader::EndElement && reader.name() == "message"_L1) {
            if (!retired)
                messages << message;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        if (reader.name() == "name"_L1) {
            context = reader.readElementText();
        } else if (reader.name() == "message"_L1) {
            // Clears what the previous entry left; otherwise an entry without a comment would
            // inherit the last one's.
            message = {context, {}, {}, {}};
            retired = false;
            counted = reader.attributes().value("numerus"_L1) == "yes"_L1;
        } else if (reader.name() == "source"_L1) {
            message.source = reader.readElementText();
        } else if (reader.name() == "comment"_L1) {
            message.comment = reader.readElementText();
        } else if (reader.name() == "translation"_L1) {
            const QStringView type = reader.attributes().value("type"_L1);
            // Other types stay live, so a translation marked unfinished is checked too.
            retired = type == "vanished"_L1 || type == "obsolete"_L1;
            // A counted translation holds numerusform elements, and readElementText raises an
            // error on child elements. Those forms are picked up below, one by one, as the loop
            // reaches them.
            if (!counted)
                message.forms << reader.readElementText();
        } else if (reader.name() == "numerusform"_L1) {
            message.forms << reader.readElementText();
        }
    }
    // A parse error also ends the loop, so without this a broken file would pass for a shorter
    // catalogue.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return messages;
}

// The Unicode option makes \w and \b treat accented letters as parts of a word; without it a
// Spanish word would seem to end at its accent.
QRegularExpression wording(const QString &pattern)
{
    return QRegularExpression(pattern,
                              QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::UseUnicodePropertiesOption);
}

// The glossary's rows sorted by kind, with their expressions already compiled.
struct Glossary
{
    struct Term
    {
        // Looked for in the English source, to find the messages that speak of this thing.
        QRegularExpression english;
        // Only quoted in the report. Translations are not searched for it, so one that leaves the
        // thing unnamed passes.
        QString spanish;
        // The wordings a translation of such a message must not contain.
        QRegularExpression otherwise;
    };
    struct Regional
    {
        QRegularExpression spainOnly;
        // Quoted in the report as the form to write; nothing is matched against it.
        QString instead;
    };
    QList<Term> terms;
    QHash<QString, QChar> genders; // noun -> 'm' or 'f'
    QList<Regional> regional;
};

// Every row of the glossary, or a failure naming the row that cannot be read.
Glossary readGlossary(QIODevice &file)
{
    Glossary glossary;
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Drops the newline that ends the row; rows are taken to end in a single line feed, the
        // last one included.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        // Counted before comments and blank rows are skipped, so the number matches the line in
        // the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        // Adds a failure without stopping, so one run can name several bad rows.
        const auto fails = [&](const char *why) {
            ADD_FAILURE() << "glossary line " << lineNumber << " " << why << ": "
                          << line.toStdString();
        };
        // An expression that does not compile is reported and still returned. It matches nothing,
        // so the failure recorded here is what keeps the row from being passed over in silence.
        const auto expression = [&](const QString &pattern) {
            QRegularExpression compiled = wording(pattern);
            if (!compiled.isValid())
                fails("has an expression that does not compile");
            return compiled;
        };
        // The number of cells is part of each condition, so no cell is indexed that the row does
        // not have. A "term" row of three cells falls through to the last branch.
        if (cells.first() == "term"_L1 && cells.size() == 4)
            glossary.terms << Glossary::Term {expression(cells[1]), cells[2], expression(cells[3])};
        else if (cells.first() == "gender"_L1 && cells.size() == 3
                 && (cells[2] == "m"_L1 || cells[2] == "f"_L1))
            glossary.genders.insert(cells[1], cells[2].front());
        else if (cells.first() == "region"_L1 && cells.size() == 3)
            glossary.regional << Glossary::Regional {expression(cells[1]), cells[2]};
        else
            fails("is none of term, gender and region with its cells");
    }
    return glossary;
}

// Gives, for example, A: "Active" (challenge status) -> "Activa". The tests below compare reports
// word for word, so a change of format has to be made there as well.
QString describe(const CatalogueMessage &message, const QString &form)
{
    QString where = message.context + u": \""_s + message.source + u'"';
    if (!message.comment.isEmpty())
        where += u" ("_s + message.comment + u')';
    return where + u" -> \""_s + form + u'"';
}

// A text naming a thing of the glossary in any other words than its term.
QStringList termsWordedOtherwise(const QList<CatalogueMessage> &messages, const Glossary &glossary)
{
    // Each plural form is judged by itself: for "%n goals" the form "%n meta" is reported and "%n
    // objetivos" is not. Reports come out in glossary order, then catalogue order.
    QStringList found;
    for (const Glossary::Term &term : glossary.terms)
        for (const CatalogueMessage &message : messages)
            if (term.english.match(message.source).hasMatch())
                for (const QString &form : message.forms)
                    if (term.otherwise.match(form).hasMatch())
                        found << describe(message, form) + u", not \""_s + term.spanish + u'"';
    return found;
}

// The same English said of the same thing, worded two ways in different screens.
QStringList textsWordedTwoWays(const QList<CatalogueMessage> &messages)
{
    // Points into the caller's list, which must not change while this runs.
    QHash<QString, const CatalogueMessage *> first;
    QStringList found;
    for (const CatalogueMessage &message : messages) {
        // The context is left out, since the point is to compare different screens. The comment is
        // kept in, so the same English said of two different nouns may differ. The newline keeps
        // the two parts from running together.
        const QString key = message.source + u'\n' + message.comment;
        // Later entries are compared with the first one only, so three different wordings give two
        // reports, both against the first.
        const CatalogueMessage *earlier = first.value(key);
        if (!earlier)
            first.insert(key, &message);
        else if (earlier->forms != message.forms)
            found << describe(*earlier, earlier->forms.join(u'|')) + u" but "_s
                            + describe(message, message.forms.join(u'|'));
    }
    return found;
}

// A status said of nouns of both genders: each noun has its own entry (its disambiguation
// begins with the noun), that entry agrees with the noun, and no entry leaves the noun open.
QStringList statusesOfTheWrongGender(const QList<CatalogueMessage> &messages,
                                     const Glossary &glossary)
{
    // Matches words ending in -ado, -ido or -ivo, their feminines and their plurals, and captures
    // the vowel that shows the gender: "Vencida" gives "a", "Activo" gives "o".
    static const QRegularExpression agreeing = wording(u"\\b\\w+(?:ad|id|iv)([oa])s?\\b"_s);
    // Collected in a pass of its own, because an entry without a noun may stand before or after
    // the ones that have it. Here the context counts: only entries on the same screen are related.
    QSet<QString> saidOfSeveralThings;
    for (const CatalogueMessage &message : messages)
        if (!message.comment.isEmpty())
            saidOfSeveralThings.insert(message.context + u'\n' + message.source);
    QStringList found;
    for (const CatalogueMessage &message : messages) {
        // An entry without a comment is at fault only if the same text of the same context also
        // has an entry with one.
        if (message.comment.isEmpty()) {
            if (saidOfSeveralThings.contains(message.context + u'\n' + message.source))
                found << describe(message, message.forms.join(u'|')) + u" says of no noun"_s;
            continue;
        }
        // The longest noun that begins the comment wins. If the glossary held both "bank" and
        // "bank connection", the second would be taken for "bank connection status", in whatever
        // order the hash gives them. The space keeps a noun from matching the start of a longer
        // word.
        QString noun;
        for (auto known = glossary.genders.cbegin(); known != glossary.genders.cend(); ++known)
            if (message.comment.startsWith(known.key() + u' ') && known.key().size() > noun.size())
                noun = known.key();
        // A comment that begins with no noun of the glossary is not judged.
        if (noun.isEmpty())
            continue;
        const QChar ending = glossary.genders.value(noun) == u'm' ? u'o' : u'a';
        for (const QString &form : message.forms) {
            // Every such word in the form is checked, and each that disagrees gives its own
            // report. The vowel is put in lower case because the expression ignores case and may
            // capture "A".
            auto words = agreeing.globalMatch(form);
            while (words.hasNext())
                if (words.next().captured(1).toLower() != ending)
                    found << describe(message, form) + u" disagrees with \""_s + noun + u'"';
        }
    }
    return found;
}

// Searches the translations alone, whatever the English says, and reports a form once for each
// regional row it matches.
QStringList formsOnlySpainUses(const QList<CatalogueMessage> &messages, const Glossary &glossary)
{
    QStringList found;
    for (const Glossary::Regional &regional : glossary.regional)
        for (const CatalogueMessage &message : messages)
            for (const QString &form : message.forms)
                if (regional.spainOnly.match(form).hasMatch())
                    found << describe(message, form) + u", write "_s + regional.instead;
    return found;
}

// A currency symbol, a percent sign after a figure or a placeholder ("%1 %", "100%"; not "%1%2",
// two placeholders), or a number the English does not hold, written into a translation: the
// figure was formatted by hand in place of the locale's formatter.
QStringList figuresWrittenByHand(const QList<CatalogueMessage> &messages)
{
    // Looked for in the translation alone, so a symbol is reported even where the English has one.
    static const QRegularExpression currencySymbol(u"[$€£¥¢]"_s);
    // A digit or %n must stand before the sign, with at most one space between. The lookahead
    // refuses a sign that begins another placeholder, such as %2, %L2 or %n. The no-break spaces
    // are listed because \s does not cover them without the Unicode option.
    static const QRegularExpression percentSign(u"(?:\\d|%n)[\\s\u00a0\u202f]?%(?!L?\\d|n)"_s);
    static const QRegularExpression number(u"\\d+"_s);
    QStringList found;
    for (const CatalogueMessage &message : messages) {
        // Digits of placeholders are included: "In %1 days" yields 1, so "%1" may appear in the
        // translation, while the 30 of "En 30 días" is reported.
        QSet<QString> numbersOfTheEnglish;
        auto english = number.globalMatch(message.source);
        while (english.hasNext())
            numbersOfTheEnglish.insert(english.next().captured());
        for (const QString &form : message.forms) {
            if (currencySymbol.match(form).hasMatch())
                found << describe(message, form) + u" writes a currency symbol"_s;
            if (percentSign.match(form).hasMatch())
                found << describe(message, form) + u" writes a percent sign"_s;
            auto spanish = number.globalMatch(form);
            while (spanish.hasNext())
                if (const QString written = spanish.next().captured();
                    !numbersOfTheEnglish.contains(written))
                    found << describe(message, form) + u" writes "_s + written;
        }
    }
    return found;
}

// A missing file gives a failure and an empty list, which the size check in the test below then
// stops at.
QList<CatalogueMessage> spanishCatalogue()
{
    QFile file(TestSupport::translationsFolder() + u"/pelfin_es.ts"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no Spanish catalogue at " << file.fileName().toStdString();
        return {};
    }
    return readCatalogue(file);
}

// An empty glossary would let the checks that use it find nothing, so the failure recorded here is
// what makes a missing file count.
Glossary spanishGlossary()
{
    QFile file(TestSupport::translationsFolder() + u"/glossary-es.tsv"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no Spanish glossary at " << file.fileName().toStdString();
        return {};
    }
    return readGlossary(file);
}

// A catalogue in memory, from the XML of its contexts.
QList<CatalogueMessage> catalogueOf(QStringView xmlMessages)
{
    // XML allows a single root element, so the contexts are wrapped in the TS element of a
    // translation file.
    QByteArray text = R"(<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="es">)"
            + xmlMessages.toUtf8() + "</TS>";
    // The buffer reads from this array without owning it, so the array has to outlive the reading.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return readCatalogue(buffer);
}

Glossary glossaryOf(const QByteArray &rows)
{
    // QBuffer needs an array it can point to and modify, hence the copy of the constant argument.
    QByteArray text = rows;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return readGlossary(buffer);
}

using Check = QStringList (*)(const QList<CatalogueMessage> &, const Glossary &);

struct CatalogueCheck
{
    // Becomes the end of the test's name, so it must be unique and a valid part of an identifier.
    const char *name;
    Check check;
};

// The checks run on the real catalogue; an entry added here becomes a test of its own. The two
// that need no glossary are wrapped in lambdas to share the signature.
const CatalogueCheck catalogueChecks[] = {
        {"termsWordedOtherwise", termsWordedOtherwise},
        {"textsWordedTwoWays",
         [](const QList<CatalogueMessage> &messages, const Glossary &) {
             return textsWordedTwoWays(messages);
         }},
        {"statusesOfTheWrongGender", statusesOfTheWrongGender},
        {"formsOnlySpainUses", formsOnlySpainUses},
        {"figuresWrittenByHand",
         [](const QList<CatalogueMessage> &messages, const Glossary &) {
             return figuresWrittenByHand(messages);
         }},
};

class SpanishCatalogueTest : public testing::TestWithParam<CatalogueCheck>
{
};

TEST_P(SpanishCatalogueTest, theCatalogueReadsAsOneSpeakerWroteIt)
{
    const QList<CatalogueMessage> messages = spanishCatalogue();
    // Without a floor, an empty or badly shortened catalogue would have no faults to report and
    // would pass.
    ASSERT_GT(messages.size(), 1000);
    // Compared with an empty list and not merely tested for emptiness, so that a failure can show
    // the faults themselves.
    EXPECT_EQ(GetParam().check(messages, spanishGlossary()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachCheck, SpanishCatalogueTest, testing::ValuesIn(catalogueChecks),
                         [](const testing::TestParamInfo<CatalogueCheck> &check) {
                             return std::string(check.param.name);
                         });

// The checks above find what they look for: a catalogue with one fault of each kind, beside the
// same texts written right.
TEST(SpanishCatalogueChecksTest, eachCheckNamesTheFaultsOfASmallCatalogue)
{
    const Glossary glossary = glossaryOf("# a comment\n"
                                         "term\t\\bgoals?\\b\tobjetivo\t\\bmetas?\\b\n"
                                         "gender\tchallenge\tm\n"
                                         "gender\tbank connection\tf\n"
                                         "region\t\\bordenador\\b\tcomputadora\n");
    const QList<CatalogueMessage> messages = catalogueOf(uR"(
        <context><name>A</name>
        <message><source>Goals</source><translation>Metas</translation></message>
        <message><source>Your goals</source><translation>Tus objetivos</translation></message>
        <message><source>Active</source><comment>challenge status</comment>
            <translation>Activa</translation></message>
        <message><source>Expired</source><comment>bank connection status</comment>
            <translation>Vencida</translation></message>
        <message><source>Active</source><translation>Activo</translation></message>
        <message><source>this computer</source><translation>este ordenador</translation></message>
        <message><source>Saved %1</source><translation>Ahorraste %1 $</translation></message>
        <message><source>In %1 days</source><translation>En 30 días</translation></message>
        <message><source>%1% used</source><translation>%1 % usado</translation></message>
        <message><source>%1%2</source><translation>%1%2</translation></message>
        <message numerus="yes"><source>%n goals</source><translation>
            <numerusform>%n meta</numerusform><numerusform>%n objetivos</numerusform>
        </translation></message>
        <message><source>Old goals</source><translation type="vanished">Metas viejas</translation>
        </message>
        </context>
        <context><name>B</name>
        <message><source>Your goals</source><translation>Tus metas</translation></message>
        </context>)");
    // Thirteen messages are written above; "Old goals" is marked vanished and must not be read.
    ASSERT_EQ(messages.size(), 12);

    EXPECT_THAT(termsWordedOtherwise(messages, glossary),
                testing::ElementsAre(u"A: \"Goals\" -> \"Metas\", not \"objetivo\""_s,
                                     u"A: \"%n goals\" -> \"%n meta\", not \"objetivo\""_s,
                                     u"B: \"Your goals\" -> \"Tus metas\", not \"objetivo\""_s));
    // The two entries for "Active" are not reported: their comments differ, so they are not the
    // same text.
    EXPECT_THAT(textsWordedTwoWays(messages),
                testing::ElementsAre(u"A: \"Your goals\" -> \"Tus objetivos\" but "
                                     u"B: \"Your goals\" -> \"Tus metas\""_s));
    // "Vencida" agrees with the feminine "bank connection" and is left out.
    EXPECT_THAT(
            statusesOfTheWrongGender(messages, glossary),
            testing::ElementsAre(u"A: \"Active\" (challenge status) -> \"Activa\" disagrees with "
                                 u"\"challenge\""_s,
                                 u"A: \"Active\" -> \"Activo\" says of no noun"_s));
    EXPECT_THAT(formsOnlySpainUses(messages, glossary),
                testing::ElementsAre(
                        u"A: \"this computer\" -> \"este ordenador\", write computadora"_s));
    // "%1%2" passes as two placeholders, and "%1" is never reported as a number because the
    // English holds it too.
    EXPECT_THAT(figuresWrittenByHand(messages),
                testing::ElementsAre(u"A: \"Saved %1\" -> \"Ahorraste %1 $\" writes a "
                                     u"currency symbol"_s,
                                     u"A: \"In %1 days\" -> \"En 30 días\" writes 30"_s,
                                     u"A: \"%1% used\" -> \"%1 % usado\" writes a percent "
                                     u"sign"_s));
}

// A glossary row that cannot be read fails the run, naming its line, rather than checking less.
TEST(SpanishCatalogueChecksTest, aGlossaryRowThatCannotBeReadIsNamed)
{
    // In order: a term row with three cells in place of four, an unclosed group, a gender that is
    // neither m nor f, and an unknown kind of row.
    const struct
    {
        const char *row;
        const char *why;
    } cases[] = {
            {"term\t\\bgoal\tobjetivo\n", "is none of term, gender and region"},
            {"term\t(goal\tobjetivo\tmeta\n", "has an expression that does not compile"},
            {"gender\tchallenge\tn\n", "is none of term, gender and region"},
            {"glossary\tgoal\n", "is none of term, gender and region"},
    };
    for (const auto &[row, why] : cases) {
        SCOPED_TRACE(row);
        testing::TestPartResultArray failures;
        {
            // While this object lives, failures go into the array and do not fail this test. The
            // block ends it before the assertions below, whose own failures must count.
            testing::ScopedFakeTestPartResultReporter reporter(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                    &failures);
            glossaryOf(QByteArray("# first line\n") + row);
        }
        // Exactly one, so a row with a broken expression must not also be reported as having the
        // wrong cells.
        ASSERT_EQ(failures.size(), 1);
        EXPECT_THAT(
                failures.GetTestPartResult(0).message(),
                testing::AllOf(testing::HasSubstr("glossary line 2 "), testing::HasSubstr(why)));
    }
}

} // namespace SpanishCatalogue
} // namespace
