/*
 * Carries a table of category labels from one process to another through a single dictionary in a
 * preferences store. The writing side stores its labels at each revision, the reading side
 * replaces its table at each change of the key, and both read the dictionary through the same
 * filter.
 */
#include "Shared/SharedCategoryNames.h"

#include "Platform/UserDefaults.h"

#include <QVariantMap>

namespace SharedCategoryNames {

QHash<QString, QString> stored(const UserDefaults &shared)
{
    QHash<QString, QString> names;
    const QVariantMap dictionary = shared.dictionary(defaultsKey).value_or(QVariantMap());
    for (auto entry = dictionary.cbegin(); entry != dictionary.cend(); ++entry) {
        if (entry.value().typeId() == QMetaType::QString)
            names.insert(entry.key(), entry.value().toString());
    }
    return names;
}

void publish(const std::shared_ptr<CategoryName::ListedNames> &names, UserDefaults &shared)
{
    // Captures a bare pointer on purpose: the connection belongs to the table, so a shared_ptr
    // held in it would keep the table alive for good.
    const auto write = [table = names.get(), &shared] {
        const QHash<QString, QString> labels = table->names();
        if (stored(shared) == labels)
            return;
        QVariantMap dictionary;
        for (auto label = labels.cbegin(); label != labels.cend(); ++label)
            dictionary.insert(label.key(), label.value());
        shared.set(defaultsKey, dictionary);
    };
    QObject::connect(names.get(), &CategoryName::ListedNames::revisionChanged, &shared, write);
    write();
}

void follow(const std::shared_ptr<CategoryName::ListedNames> &names, UserDefaults &shared)
{
    // With the table as context object the connection ends when the table dies, so the bare
    // pointer is not used after that.
    QObject::connect(&shared, &UserDefaults::valueChanged, names.get(),
                     [table = names.get(), &shared](const QString &key) {
                         if (key == defaultsKey)
                             table->replace(stored(shared));
                     });
    names->replace(stored(shared));
}

} // namespace SharedCategoryNames
