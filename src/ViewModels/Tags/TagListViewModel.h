// The user's tags for the screens that offer a choice of tag (the transactions screen's chips
// and filters sheet, the bulk tag sheet, the tax picks): loaded from the service on request, and
// the few that a chip row has room for; and a new tag made by name and placed without a reload.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// its answer or its failure and ends isLoading. Destroying the model stops its loads, which then
// change nothing. Every property notifies only on a real change.
#pragma once

#include "Models/Tag.h"

#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Tags/TagRetry.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TagServicing;

class TagListViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY isCreatingChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // A chip row shows at most this many tags.
    static constexpr qsizetype chipLimit = 6;

    // `wait` is the pause before a create is sent again after a conflict.
    explicit TagListViewModel(std::shared_ptr<TagServicing> service, TagWait wait = &Async::sleep,
                              QObject *parent = nullptr);

    // In the service's order.
    const QList<Tag> &tags() const { return m_tags; }
    bool isLoading() const { return m_isLoading; }
    // One create at a time, from its start until its final outcome.
    bool isCreating() const { return m_isCreating; }
    // A load has succeeded at least once; never cleared.
    bool hasLoaded() const { return m_hasLoaded; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    int generation() const { return m_generation; }
    TagServicing &service() const { return *m_service; }

    // Never throws: a failure keeps the tags and leaves its sentence in error; a cancelled load
    // shows nothing.
    QCoro::Task<> load();
    // The name trimmed of white space and newlines at both ends; a conflict is sent once more
    // after a pause. Gives the placed tag, or none when the name is blank, a create is already
    // running (the call is not queued) or it failed (its sentence is then in error).
    QCoro::Task<std::optional<Tag>> create(QString name);
    // Ahead of the tags never used nor opened, among them before the first whose name sorts
    // after it (ignoring case, in the chosen language); at the end when every tag is used. A tag
    // the list already holds by id is updated where it stands, so a create that ends after a
    // load never lists it twice.
    void insert(const Tag &tag);

    // Stops every load for good, as destroying the model would, for an owner that goes away
    // while its view still reads the model. A create already running goes on.
    void stop();

    // The first chipLimit tags; when the selected tag lies further down, it first and then the
    // first chipLimit - 1. An id no tag has selects nothing.
    QList<Tag> chipTags(const std::optional<QString> &selectedID) const;

Q_SIGNALS:
    void tagsChanged();
    void isLoadingChanged();
    void isCreatingChanged();
    void hasLoadedChanged();
    void errorChanged();
    void generationChanged();

private:
    void setTags(const QList<Tag> &tags);
    void setLoading(bool loading);
    void setCreating(bool creating);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<TagServicing> m_service;
    const TagWait m_wait;
    QList<Tag> m_tags;
    bool m_isLoading = false;
    bool m_isCreating = false;
    bool m_hasLoaded = false;
    LocalizedMessage m_error {this, &TagListViewModel::errorChanged};
    int m_generation = 0;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
    Async::CancellationScope m_loads;
};
