// The one locale of a session: the amounts shown, the amounts the filters read and the dates all
// follow it, whatever the session says of its formats (LANG, LC_ALL) and of its languages
// (LANGUAGE), and whatever language the application is set to. Each case is a process of its own,
// as Qt reads the session once per process.

#include "TestSupport/BuildPaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Session
{
    std::optional<QString> lcAll;
    std::optional<QString> lang;
    std::optional<QString> language;
    QString choice;
};

struct Figures
{
    QString locale;
    QString money;
    // The filters' reading of "12,5" and of "12.5".
    QString comma;
    QString point;
    QString date;
    QString monthYear;
    QString text;
};

QStringList probe(const Session &session)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {u"LC_ALL"_s, u"LC_NUMERIC"_s, u"LC_TIME"_s, u"LC_MONETARY"_s,
                                    u"LC_MESSAGES"_s, u"LANG"_s, u"LANGUAGE"_s})
        environment.remove(variable);
    if (session.lcAll)
        environment.insert(u"LC_ALL"_s, *session.lcAll);
    if (session.lang)
        environment.insert(u"LANG"_s, *session.lang);
    if (session.language)
        environment.insert(u"LANGUAGE"_s, *session.language);
    const QTemporaryDir preferences;
    EXPECT_TRUE(preferences.isValid());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TestSupport::sessionLocaleProbeProgram(), {preferences.path(), session.choice});
    EXPECT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(SessionLocale, AmountsShownAndReadAndDatesFollowOneLocale)
{
    const QString none = u"none"_s;
    const struct
    {
        Session session;
        Figures figures;
    } cases[] = {
            // Formats of no language: those of the language the session prefers.
            {{{}, {}, u"es"_s, u"system"_s},
             {u"es_ES"_s, u"8613,25\u00a0$"_s, u"12.5"_s, u"12.5"_s, u"4 de marzo de 2026"_s,
              u"marzo 2026"_s, u"En buen camino"_s}},
            {{{}, u"C.UTF-8"_s, u"es"_s, u"system"_s},
             {u"es_ES"_s, u"8613,25\u00a0$"_s, u"12.5"_s, u"12.5"_s, u"4 de marzo de 2026"_s,
              u"marzo 2026"_s, u"En buen camino"_s}},
            {{{}, u"POSIX"_s, u"es_MX"_s, u"system"_s},
             {u"es_MX"_s, u"$8,613.25"_s, none, u"12.5"_s, u"4 de marzo de 2026"_s, u"marzo 2026"_s,
              u"En buen camino"_s}},
            {{{}, {}, {}, u"system"_s},
             {u"en_US"_s, u"$8,613.25"_s, none, u"12.5"_s, u"March 4, 2026"_s, u"March 2026"_s,
              u"On track"_s}},
            // A preferred language the texts are not shown in lends them no figures.
            {{{}, u"C"_s, u"de"_s, u"system"_s},
             {u"en_US"_s, u"$8,613.25"_s, none, u"12.5"_s, u"March 4, 2026"_s, u"March 2026"_s,
              u"On track"_s}},
            // A chosen language keeps its own rule: no region in the session, its fallback one.
            {{{}, {}, u"es"_s, u"es"_s},
             {u"es_419"_s, u"$8,613.25"_s, none, u"12.5"_s, u"4 de marzo de 2026"_s,
              u"marzo 2026"_s, u"En buen camino"_s}},
            // Formats of their own: those, whatever language the texts are in.
            {{{}, u"en_US.UTF-8"_s, u"es"_s, u"system"_s},
             {u"en_US"_s, u"$8,613.25"_s, none, u"12.5"_s, u"March 4, 2026"_s, u"March 2026"_s,
              u"En buen camino"_s}},
            {{{}, u"es_ES.UTF-8"_s, {}, u"system"_s},
             {u"es_ES"_s, u"8613,25\u00a0$"_s, u"12.5"_s, u"12.5"_s, u"4 de marzo de 2026"_s,
              u"marzo 2026"_s, u"En buen camino"_s}},
            {{u"es_ES.UTF-8"_s, u"en_US.UTF-8"_s, u"en"_s, u"system"_s},
             {u"es_ES"_s, u"8613,25\u00a0$"_s, u"12.5"_s, u"12.5"_s, u"4 de marzo de 2026"_s,
              u"marzo 2026"_s, u"On track"_s}},
            {{{}, u"es_ES.UTF-8"_s, {}, u"en"_s},
             {u"en_US"_s, u"$8,613.25"_s, none, u"12.5"_s, u"March 4, 2026"_s, u"March 2026"_s,
              u"On track"_s}},
    };
    for (const auto &[session, figures] : cases) {
        SCOPED_TRACE(QString(u"LC_ALL="_s + session.lcAll.value_or(u"(unset)"_s) + u" LANG="_s
                             + session.lang.value_or(u"(unset)"_s) + u" LANGUAGE="_s
                             + session.language.value_or(u"(unset)"_s) + u" choice="_s
                             + session.choice)
                             .toStdString());
        EXPECT_EQ(probe(session),
                  (QStringList {figures.locale, figures.money, figures.comma, figures.point,
                                figures.date, figures.monthYear, figures.text}));
    }
}

} // namespace
