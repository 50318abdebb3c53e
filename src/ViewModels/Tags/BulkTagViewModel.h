// One tag put on every transaction some filters select: a dry run for the chosen tag first, whose
// counts the user sees, then the real run, announced so that lists and tag totals elsewhere
// reload.
//
// Main thread only. Choices may overlap: each raises `selection`, and only the newest stores its
// preview or its failure and ends isPreviewing. Destroying the model drops its previews, but a
// run it started still goes on and, when it succeeds, still announces. Every property notifies
// only on a real change.
#pragma once

#include "Models/BulkTagResult.h"
#include "Models/Tag.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Tags/TagRetry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TagServicing;
class TransactionChanges;

class BulkTagViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPreviewing READ isPreviewing NOTIFY isPreviewingChanged)
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY isApplyingChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY canApplyChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // The filters are fixed for the model's life. `wait` is the pause before a request is sent
    // again after a conflict.
    BulkTagViewModel(TransactionFilters filters, std::shared_ptr<TagServicing> service,
                     std::shared_ptr<TransactionChanges> changes, TagWait wait = &Async::sleep,
                     QObject *parent = nullptr);

    const std::optional<Tag> &selectedTag() const { return m_selectedTag; }
    // The dry run's counts for the chosen tag.
    const std::optional<BulkTagResult> &preview() const { return m_preview; }
    // The real run's counts, once it succeeded.
    const std::optional<BulkTagResult> &applied() const { return m_applied; }
    bool isPreviewing() const { return m_isPreviewing; }
    bool isApplying() const { return m_isApplying; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const TransactionFilters &filters() const { return m_filters; }
    int selection() const { return m_selection; }

    // A chosen tag whose preview would tag something, no request running and no run done.
    bool canApply() const;

    // Chooses the tag and asks for its dry run at once, even when it is already chosen. Ignored
    // while a run is applied. Never throws.
    QCoro::Task<> select(Tag tag);
    // The real run for the chosen tag, when canApply(). A failure keeps the preview, so it may be
    // applied again. Never throws.
    QCoro::Task<> apply();

Q_SIGNALS:
    void selectedTagChanged();
    void previewChanged();
    void appliedChanged();
    void isPreviewingChanged();
    void isApplyingChanged();
    void errorChanged();
    void selectionChanged();
    void canApplyChanged();

private:
    QCoro::Task<BulkTagResult> send(QString tagID, bool dryRun, Async::CancellationToken token);
    static QString failureText(const std::exception_ptr &failure);

    void setSelectedTag(const std::optional<Tag> &tag);
    void setPreview(const std::optional<BulkTagResult> &preview);
    void setApplied(const std::optional<BulkTagResult> &applied);
    void setPreviewing(bool previewing);
    void setApplying(bool applying);
    void setError(const std::optional<LocalizedText> &error);

    const TransactionFilters m_filters;
    const std::shared_ptr<TagServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const TagWait m_wait;
    std::optional<Tag> m_selectedTag;
    std::optional<BulkTagResult> m_preview;
    std::optional<BulkTagResult> m_applied;
    bool m_isPreviewing = false;
    bool m_isApplying = false;
    LocalizedMessage m_error {this, &BulkTagViewModel::errorChanged};
    int m_selection = 0;
    // canApply() as last announced.
    bool m_couldApply = false;
    // Last: destroying the model stops its previews while every other member still stands.
    Async::CancellationScope m_previews;
};
