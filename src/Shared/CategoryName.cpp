#include "Shared/CategoryName.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace CategoryName {

ListedNames::ListedNames(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<ListedNames> ListedNames::shared()
{
    // The first lookup may come from any thread, but views bind to the table on the main thread.
    static const auto *const names = [] {
        auto created = std::make_shared<ListedNames>();
        if (const QCoreApplication *application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return new std::shared_ptr<ListedNames>(std::move(created));
    }();
    return *names;
}

std::optional<QString> ListedNames::name(const QString &value) const
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_names.constFind(value);
    if (found == m_names.cend())
        return std::nullopt;
    return *found;
}

QString ListedNames::displayName(const QString &value,
                                 const std::optional<QString> &serviceLabel) const
{
    if (serviceLabel && !serviceLabel->trimmed().isEmpty())
        return *serviceLabel;
    return name(value).value_or(value);
}

void ListedNames::replace(const QHash<QString, QString> &names)
{
    {
        const QMutexLocker locker(&m_mutex);
        if (m_names == names)
            return;
        m_names = names;
    }
    // Observers may look a label up as soon as they hear of the change: never tell them while
    // the table is locked.
    ++m_revision;
    Q_EMIT revisionChanged();
}

quint64 ListedNames::revision() const
{
    return m_revision;
}

} // namespace CategoryName
