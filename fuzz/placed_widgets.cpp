// The placed widgets: the file the widget host reads at start, which any program of the user may
// have written.
//
// Input: the file's bytes. Loading gives the widgets that read, and an error when anything did
// not, with the file kept beside it; the widgets it gives save and load back as themselves.
#include "FuzzCheck.h"

#include "Widgets/Host/PlacedWidgetStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

QString directory;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // In memory where the system keeps a place for it: every save syncs the file to disk, which
    // on a disk takes most of each run.
    const QString memory = u"/dev/shm"_s;
    static QTemporaryDir root(QFileInfo(memory).isWritable()
                                      ? memory + u"/fuzz-placed-widgets-XXXXXX"_s
                                      : QDir::tempPath() + u"/fuzz-placed-widgets-XXXXXX"_s);
    FUZZ_CHECK(root.isValid());
    directory = root.path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = directory + u"/placed-widgets.json"_s;
    const QString aside = path + u".unreadable"_s;
    QFile::remove(aside);
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    PlacedWidgetStore store(path);
    const PlacedWidgetStore::Loaded loaded = store.load();
    // What could not be read is kept, whole, before anything overwrites it.
    FUZZ_CHECK(loaded.error.isEmpty() != QFileInfo::exists(aside));
    if (!loaded.error.isEmpty())
        FUZZ_CHECK(QFileInfo(aside).size() == qint64(size));

    FUZZ_CHECK(store.save(loaded.widgets));
    const PlacedWidgetStore::Loaded saved = store.load();
    FUZZ_CHECK(saved.error.isEmpty());
    FUZZ_CHECK(saved.widgets == loaded.widgets);
    return 0;
}
