#include "Shared/CategoryName.h"

#include "Platform/SharedInstance.h"

#include <QMutexLocker>

namespace CategoryName {

namespace {

SharedInstance<ListedNames> &sharedNames()
{
    // Never destroyed: a worker may look a name up while the process exits.
    static auto *const shared = new SharedInstance<ListedNames>("CategoryName::ListedNames");
    return *shared;
}

} // namespace

ListedNames::ListedNames(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<ListedNames> ListedNames::shared()
{
    return sharedNames().get();
}

void ListedNames::setShared(std::shared_ptr<ListedNames> names)
{
    sharedNames().set(std::move(names));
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

QHash<QString, QString> ListedNames::names() const
{
    const QMutexLocker locker(&m_mutex);
    return m_names;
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
