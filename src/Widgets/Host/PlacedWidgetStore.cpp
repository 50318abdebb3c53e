#include "Widgets/Host/PlacedWidgetStore.h"

#include "Shared/AppLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Keeps what could not be read, so that a later save never destroys it.
QString keepAside(const QString &path, const QString &problem)
{
    const QString aside = path + u".unreadable"_s;
    QFile::remove(aside);
    QFile::copy(path, aside);
    QFile::setPermissions(aside, ownerOnly);
    return AppLanguage::localized(
                   "The placed widgets could not be read (%1); the file was kept as %2.")
            .arg(problem, aside);
}

} // namespace

PlacedWidgetStore::PlacedWidgetStore(QString path)
    : m_path(std::move(path))
{ }

QString PlacedWidgetStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + u"/pelfin/placed-widgets.json"_s;
}

PlacedWidgetStore::Loaded PlacedWidgetStore::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                AppLanguage::localized("The placed widgets could not be read: %1")
                        .arg(file.errorString())};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return {{}, keepAside(m_path, AppLanguage::localized("not a list of widgets"))};
    Loaded loaded;
    for (const QJsonValue &value : document.array()) {
        const auto placed = PlacedWidget::fromJson(value.toObject());
        if (!placed) {
            loaded.error
                    = keepAside(m_path, AppLanguage::localized("a widget with missing fields"));
            continue;
        }
        loaded.widgets.append(*placed);
    }
    return loaded;
}

bool PlacedWidgetStore::save(const QList<PlacedWidget> &widgets, QString *error) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QJsonArray array;
    for (const PlacedWidget &placed : widgets)
        array.append(placed.toJson());
    QSaveFile file(m_path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnly)
            && file.write(QJsonDocument(array).toJson()) >= 0 && file.commit()
            && QFile::setPermissions(m_path, ownerOnly);
    if (!written && error)
        *error = AppLanguage::localized("The placed widgets could not be saved: %1")
                         .arg(file.errorString());
    return written;
}
