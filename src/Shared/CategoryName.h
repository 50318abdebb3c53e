// The labels of the service's category catalogue, in the application's language, for the fixed
// category values that transactions, budgets and goals carry.
#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace CategoryName {

// One table for the whole process, filled by the category store each time it publishes a
// catalogue. Lookups never wait for the store and may run on any thread; the table itself
// belongs to the main thread, which sees revisionChanged. A view depends on `revision` next to
// its lookup, so that it is redrawn when the catalogue changes (another language, a refresh); a
// text worded in C++ follows the translator's language revision, which the application counts
// up at each change of the table.
class ListedNames : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 revision READ revision NOTIFY revisionChanged)

public:
    // Starts empty: until a catalogue is published every lookup gives none.
    explicit ListedNames(QObject *parent = nullptr);

    // The table of the process, installed on the main thread by its composition: asking before
    // one was installed stops the program. Tests empty it with replace({}).
    static std::shared_ptr<ListedNames> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<ListedNames> names);

    // The label the catalogue lists for a value, or none.
    std::optional<QString> name(const QString &value) const;
    // What a reader shows for a value: the service's own label when it holds more than white
    // space, else the listed name, else the value itself.
    QString displayName(const QString &value, const std::optional<QString> &serviceLabel) const;
    // Every label listed, by value.
    QHash<QString, QString> names() const;

    // Takes the labels of a newly published catalogue. The same labels again change nothing;
    // any difference counts the revision up once, after the table is unlocked.
    void replace(const QHash<QString, QString> &names);

    quint64 revision() const;

Q_SIGNALS:
    void revisionChanged();

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_names;
    std::atomic<quint64> m_revision = 0;
};

} // namespace CategoryName
