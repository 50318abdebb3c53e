#include "Platform/PrivateFiles.h"

#include "TestSupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace PrivateFilesTests {

using Step = PrivateFiles::CopyFailure::Step;

const QByteArray statement = "date,merchant,amount\n2025-03-18,Fresh Mart,-42.10\n";

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned modeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

void write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

TEST(PrivateFilesTest, ACopyIsWrittenWholeOrNotAtAllAndTheSourceStaysAsItWas)
{
    // Paths under the case's own folder; `prepare` lays out what stands there beforehand.
    const struct
    {
        const char *name;
        const char *source;
        // Under the case's folder unless absolute.
        const char *target;
        std::function<void(const QDir &)> prepare;
        std::optional<Step> failure;
        // What a target left as it was still holds; none when nothing stands there.
        std::optional<QByteArray> targetAfterFailure;
    } cases[] = {
            {"into a folder", "exports/statement.csv", "saved/statement.csv",
             [](const QDir &root) { root.mkdir(u"saved"_s); }, std::nullopt, std::nullopt},
            {"over an earlier copy", "exports/statement.csv", "saved/statement.csv",
             [](const QDir &root) {
                 root.mkdir(u"saved"_s);
                 write(root.filePath(u"saved/statement.csv"_s), "older");
             },
             std::nullopt, std::nullopt},
            {"into a folder that is not there", "exports/statement.csv", "gone/statement.csv",
             [](const QDir &) {}, Step::writing, std::nullopt},
            {"into a file taken for a folder", "exports/statement.csv", "notes.txt/statement.csv",
             [](const QDir &root) { write(root.filePath(u"notes.txt"_s), "notes"); }, Step::writing,
             std::nullopt},
            {"onto a folder", "exports/statement.csv", "saved",
             [](const QDir &root) { root.mkdir(u"saved"_s); }, Step::writing, std::nullopt},
            {"onto a link, never through it", "exports/statement.csv", "saved.csv",
             [](const QDir &root) {
                 write(root.filePath(u"outside.csv"_s), "outside");
                 QFile::link(root.filePath(u"outside.csv"_s), root.filePath(u"saved.csv"_s));
             },
             Step::writing, QByteArray("outside")},
            // Refused to everyone, the superuser too, as a read-only file system is.
            {"into a folder closed to writing", "exports/statement.csv", "/proc/statement.csv",
             [](const QDir &) {}, Step::writing, std::nullopt},
            {"from a source that is gone", "exports/gone.csv", "saved.csv", [](const QDir &) {},
             Step::reading, std::nullopt},
            {"from a link in the source's place", "exports/link.csv", "saved.csv",
             [](const QDir &root) {
                 QFile::link(root.filePath(u"exports/statement.csv"_s),
                             root.filePath(u"exports/link.csv"_s));
             },
             Step::reading, std::nullopt},
            {"from a source beyond the limit", "exports/large.csv", "saved.csv",
             [](const QDir &root) {
                 write(root.filePath(u"exports/large.csv"_s), QByteArray(1025, 'x'));
             },
             Step::reading, std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QDir root(folder.path());
        ASSERT_TRUE(root.mkdir(u"exports"_s));
        const QString exported = root.filePath(u"exports/statement.csv"_s);
        ASSERT_EQ(PrivateFiles::replacePrivateFile(exported, statement), std::nullopt);
        row.prepare(root);
        // QDir::filePath keeps an absolute path as it is.
        const QString target = root.filePath(QString::fromLatin1(row.target));

        const auto failure = PrivateFiles::copyPrivateFile(
                root.filePath(QString::fromLatin1(row.source)), target, 1024);

        EXPECT_EQ(contentsOf(exported), statement) << "the export changed";
        if (!row.failure) {
            EXPECT_FALSE(failure.has_value()) << failure->reason.toStdString();
            EXPECT_EQ(contentsOf(target), statement);
            EXPECT_EQ(modeOf(target), 0600u);
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->step, *row.failure);
        EXPECT_FALSE(failure->reason.isEmpty());
        if (row.targetAfterFailure) {
            EXPECT_EQ(contentsOf(target), *row.targetAfterFailure);
        } else if (!QFileInfo(target).isDir()) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        // Nothing written aside is left behind.
        const QDir targetFolder = QFileInfo(target).dir();
        EXPECT_EQ(targetFolder.entryList({QFileInfo(target).fileName() + u".*"_s},
                                         QDir::AllEntries | QDir::Hidden | QDir::System),
                  QStringList());
    }
}

} // namespace PrivateFilesTests
