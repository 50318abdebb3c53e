/*
 * Checks how an exported file is handed to a file chooser and copied to the place the user picks.
 * The fixture writes one export into a temporary folder and installs a fake chooser, which records
 * requests and leaves them open until the test answers. A test calls save, may act while the
 * question is open, answers, and then reads the outcome, the sentence and the bytes on disk. The
 * chooser and the language are shared state, so the fixture resets both after a test.
 */
#include "Views/Components/FileSaveHandover.h"

#include "Platform/PrivateFiles.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeFileChooser.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace FileSaveHandoverTests {

using Choice = FileChooser::Choice;
using Outcome = FileChooser::Choice::Outcome;

const QByteArray statement = "date,merchant,amount\n2025-03-18,Fresh Mart,-42.10\n";

QByteArray savedContentsOf(const QString &path)
{
    // A file that cannot be opened reads as empty, which never equals the statement, so a missing
    // copy fails the comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileSaveHandoverTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // If one of these fatal assertions fails, gtest skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"exports"_s));
        ASSERT_EQ(PrivateFiles::replacePrivateFile(exported(), statement), std::nullopt);
        FileSaveHandover::setChooser(m_chooser);
    }
    void TearDown() override
    {
        // The chooser is set statically and would outlive this fixture, leaving the next test with
        // this one's fake.
        FileSaveHandover::setChooser(nullptr);
        useLanguage(u"system"_s);
        LanguageTest::TearDown();
    }

    QString exported() const
    {
        return m_folder.filePath(u"exports/orvanta-transactions-2025-03-18.csv"_s);
    }
    void save(FileSaveHandover &handover) const
    {
        handover.save(QUrl::fromLocalFile(exported()), u"Save Transactions"_s, nullptr);
    }
    static void useLanguage(const QString &rawValue)
    {
        storeChoice(rawValue);
        AppTranslator::shared()->refresh();
    }

    QTemporaryDir m_folder;
    const std::shared_ptr<TestSupport::FakeFileChooser> m_chooser
            = std::make_shared<TestSupport::FakeFileChooser>();
};

TEST_F(FileSaveHandoverTest, EveryEndOfASaveIsSaidAndTheExportStaysAsItWas)
{
    // A cancelled question is no failure and leaves no message in either language. Saving to
    // gone/statement.csv fails because nothing creates the folder "gone".
    const struct
    {
        const char *name;
        Outcome outcome;
        // Where the user chose, in the test's folder.
        const char *chosen;
        // Done to the export while the chooser is open.
        std::function<void(const QString &exported)> meanwhile;
        bool failed;
        // "%1" stands for the chosen path.
        QString english;
        QString spanish;
    } cases[] = {
            {"saved",
             Outcome::chosen,
             "statement.csv",
             {},
             false,
             u"Saved to %1"_s,
             u"Guardado en %1"_s},
            {"the chooser closed", Outcome::cancelled, "", {}, false, {}, {}},
            {"the chooser could not ask",
             Outcome::failed,
             "",
             {},
             true,
             u"The file chooser could not open. Please try again."_s,
             u"No se pudo abrir el selector de archivos. Vuelve a intentarlo."_s},
            {"no chooser answered",
             Outcome::unavailable,
             "",
             {},
             true,
             u"No file chooser answered, so nothing was saved. Saving needs the desktop portal "
             u"(xdg-desktop-portal)."_s,
             u"Ningún selector de archivos respondió, así que no se guardó nada. Para guardar hace "
             u"falta el portal del escritorio (xdg-desktop-portal)."_s},
            {"a folder that is gone",
             Outcome::chosen,
             "gone/statement.csv",
             {},
             true,
             u"The file could not be saved there. Choose another folder and try again."_s,
             u"No se pudo guardar el archivo ahí. Elige otra carpeta y vuelve a intentarlo."_s},
            {"the export gone meanwhile", Outcome::chosen, "statement.csv",
             [](const QString &file) { QFile::remove(file); }, true,
             u"The exported file could not be read. Export again, then save it."_s,
             u"No se pudo leer el archivo exportado. Vuelve a exportar y guárdalo."_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        useLanguage(u"en"_s);
        FileSaveHandover handover;
        // An empty name has to stay an empty path: joined to the folder, it would name the folder
        // itself and the isEmpty checks below would no longer skip the row.
        const QString chosen
                = *row.chosen ? m_folder.filePath(QString::fromLatin1(row.chosen)) : QString();

        save(handover);
        EXPECT_TRUE(handover.busy());
        ASSERT_TRUE(m_chooser->isOpen());
        if (row.meanwhile)
            row.meanwhile(exported());
        // The last row has deleted the export by now, so its expected message holds only if the
        // file is read after the user has chosen.
        m_chooser->answer({row.outcome, chosen});
        ASSERT_TRUE(runUntil([&] { return !handover.busy(); }));

        EXPECT_EQ(handover.failed(), row.failed);
        EXPECT_EQ(handover.message(), QString(row.english).replace(u"%1"_s, chosen));
        // The spy starts after the save has ended, so the one signal it counts comes from the
        // language change. The cancelled row expects that signal too, although its message stays
        // empty.
        QSignalSpy changes(&handover, &FileSaveHandover::outcomeChanged);
        useLanguage(u"es"_s);
        EXPECT_EQ(changes.size(), 1) << "the view reads the sentence again";
        EXPECT_EQ(handover.message(), QString(row.spanish).replace(u"%1"_s, chosen));
        if (!row.meanwhile) {
            EXPECT_EQ(savedContentsOf(exported()), statement) << "the export changed";
        }
        if (!row.failed && !chosen.isEmpty()) {
            EXPECT_EQ(savedContentsOf(chosen), statement);
        }
        // Two rows save to statement.csv, and a copy left by the first must not be there for the
        // other.
        if (!chosen.isEmpty())
            QFile::remove(chosen);
        ASSERT_EQ(PrivateFiles::replacePrivateFile(exported(), statement), std::nullopt);
    }
}

TEST_F(FileSaveHandoverTest, TheChooserProposesTheFilesNameAndIsAskedOnceAtATime)
{
    FileSaveHandover handover;
    save(handover);
    save(handover);
    ASSERT_EQ(m_chooser->requests.size(), 1);
    // This refers into the list of requests, so it is read before the later save appends to that
    // list.
    const FileChooser::SaveRequest &request = m_chooser->requests.constFirst();
    EXPECT_EQ(request.title, u"Save Transactions"_s);
    EXPECT_EQ(request.suggestedName, u"orvanta-transactions-2025-03-18.csv"_s);
    // No window to stand over on the offscreen platform.
    EXPECT_EQ(request.parentWindow, QString());

    m_chooser->answer({Outcome::cancelled, {}});
    // Checked without waiting: a cancel ends the save before answer returns, and the next save may
    // then ask again.
    ASSERT_FALSE(handover.busy());
    save(handover);
    EXPECT_EQ(m_chooser->requests.size(), 2);
    m_chooser->answer({Outcome::cancelled, {}});
}

TEST_F(FileSaveHandoverTest, AViewThatClosesWithdrawsItsQuestion)
{
    // Held by pointer so that the test can destroy it while the question is open, which must
    // withdraw the question once.
    auto handover = std::make_unique<FileSaveHandover>();
    save(*handover);
    ASSERT_TRUE(m_chooser->isOpen());
    handover.reset();
    EXPECT_EQ(m_chooser->withdrawn, 1);
    EXPECT_FALSE(m_chooser->isOpen());
}

} // namespace FileSaveHandoverTests
