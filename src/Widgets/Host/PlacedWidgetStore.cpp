/*
 * Loads and saves the placed widgets as one JSON array in a private file. Content that load()
 * cannot accept goes to unreadable(), which renames the file aside and passes on the entries that
 * were still readable. m_mayReplace carries the outcome of that rename to save(), which refuses to
 * write while it is false, so a file that could not be kept aside is not overwritten.
 */
#include "Widgets/Host/PlacedWidgetStore.h"

#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Shared/AppLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Logs the error and hands it back with the widgets; the failures of load() end here, whereas
// save() reports through its own `error`.
PlacedWidgetStore::Loaded reported(QList<PlacedWidget> widgets, const QString &error)
{
    qCWarning(lcWidgets).noquote() << error;
    return {std::move(widgets), error};
}

} // namespace

PlacedWidgetStore::PlacedWidgetStore(QString path)
    : m_path(std::move(path))
{ }

QString PlacedWidgetStore::defaultPath()
{
    // The generic location does not include an application's name, so the folder is spelled out
    // here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + u"/pelfin/placed-widgets.json"_s;
}

PlacedWidgetStore::Loaded PlacedWidgetStore::load()
{
    using Outcome = PrivateFiles::ReadFile::Outcome;
    const PrivateFiles::ReadFile file = PrivateFiles::readPrivateFile(m_path, maximumFileBytes);
    switch (file.outcome) {
    case Outcome::read:
        break;
    case Outcome::absent:
        // No file means that nothing has been placed yet: an empty list, without an error.
        return {};
    case Outcome::notAFile:
        // Not ours to copy or replace: it stays as it is, and saving refuses to write through it.
        return reported({},
                        AppLanguage::localized("The placed widgets could not be read: %1 is not "
                                               "a file of its own. It was left as it is.")
                                .arg(m_path));
    case Outcome::tooLarge:
        return unreadable(AppLanguage::localized("larger than %1 KB").arg(maximumFileBytes / 1024));
    case Outcome::failed:
        return reported({},
                        AppLanguage::localized("The placed widgets could not be read: %1")
                                .arg(file.reason));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.contents, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return unreadable(AppLanguage::localized("not a list of widgets"));
    const QJsonArray entries = document.array();
    // Counted on the raw entries, so those that would not parse count towards the limit too.
    if (entries.size() > maximumWidgets)
        return unreadable(AppLanguage::localized("more than %1 widgets").arg(maximumWidgets));
    QList<PlacedWidget> widgets;
    for (const QJsonValue &value : entries) {
        // A value that is not an object becomes an empty one here, which fromJson() refuses for
        // its missing id.
        if (const auto placed = PlacedWidget::fromJson(value.toObject()))
            widgets.append(*placed);
    }
    // With one bad entry among three, the other two are passed along to stay placed, and the file
    // with all three is kept aside.
    if (widgets.size() < entries.size())
        return unreadable(AppLanguage::localized("a widget with missing fields"), widgets);
    return {widgets, {}};
}

PlacedWidgetStore::Loaded PlacedWidgetStore::unreadable(const QString &problem,
                                                        QList<PlacedWidget> widgets)
{
    // Moved, never copied: a file of any size is kept aside at once, and only the first start
    // that meets it does so.
    const QString aside = m_path + u".unreadable"_s;
    // QFile::rename() does not overwrite, so a file kept aside earlier has to go first; only the
    // latest one is kept.
    QFile::remove(aside);
    // Settled before the call to save() below, which reads it.
    m_mayReplace = QFile::rename(m_path, aside)
            && QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // What could be read stays placed at the next start too.
    if (m_mayReplace && !widgets.isEmpty())
        save(widgets);
    if (!m_mayReplace) {
        return reported(std::move(widgets),
                        AppLanguage::localized("The placed widgets could not be read (%1), nor "
                                               "kept aside; the file is left as it is.")
                                .arg(problem));
    }
    return reported(std::move(widgets),
                    AppLanguage::localized(
                            "The placed widgets could not be read (%1); the file was kept as %2.")
                            .arg(problem, aside));
}

bool PlacedWidgetStore::save(const QList<PlacedWidget> &widgets, QString *error) const
{
    // Holds the reason of the step that failed; still empty at the end, it means that the list was
    // written. The caller's `error` may be null and is left alone on success.
    std::optional<QString> failure;
    if (!m_mayReplace) {
        failure = AppLanguage::localized("the file that could not be read stays in their place");
    } else if (!PrivateFiles::createPrivateDirectory(QFileInfo(m_path).absolutePath())) {
        failure = AppLanguage::localized("their folder cannot be made");
    } else {
        QJsonArray array;
        for (const PlacedWidget &placed : widgets)
            array.append(placed.toJson());
        failure = PrivateFiles::replacePrivateFile(m_path, QJsonDocument(array).toJson());
    }
    if (failure && error)
        *error = AppLanguage::localized("The placed widgets could not be saved: %1").arg(*failure);
    return !failure;
}
