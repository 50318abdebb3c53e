// The bulk tag sheet's state for the view: the user's tags with the chosen one marked, the new
// tag's name, what the preview area shows, the apply button's title and the banner's text. It
// reads a TagListViewModel and a BulkTagViewModel of its own and rebuilds what the view shows
// whenever one of them or the language changes.
//
// Main thread only; made with its sheet and gone with it, which stops the loading of the tags.
// A run already started still completes and announces its change, and a tag being created is
// still created.
#pragma once

#include "Networking/Requests/TransactionFilters.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/BulkTagViewModel.h"
#include "ViewModels/Tags/TagChipRow.h"
#include "ViewModels/Tags/TagListViewModel.h"
#include "ViewModels/Tags/TagRetry.h"
#include "ViewModels/Tags/WriteOutliving.h"

#include <QObject>
#include <QString>

#include <memory>

class TagServicing;
class TransactionChanges;

class BulkTagScreen : public QObject
{
    Q_OBJECT
    // Rows with the roles id, name and isSelected, in the list's order.
    Q_PROPERTY(KeyedListModelBase *tags READ tags CONSTANT)
    Q_PROPERTY(QString newName READ newName WRITE setNewName NOTIFY newNameChanged)
    // The name holds more than spaces and tabs.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY newNameChanged)
    Q_PROPERTY(bool isPreviewing READ isPreviewing NOTIFY changed)
    // Empty until a run succeeded.
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    // Empty without a preview.
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY changed)
    // The bulk model's error first, else the list's; empty when neither has one.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    BulkTagScreen(TransactionFilters filters, std::shared_ptr<TagServicing> service,
                  std::shared_ptr<TransactionChanges> changes, TagWait wait = &Async::sleep,
                  QObject *parent = nullptr);
    ~BulkTagScreen() override;

    KeyedListModelBase *tags() { return &m_rows; }
    QString newName() const { return m_newName; }
    void setNewName(const QString &name);
    bool canAdd() const;
    bool isPreviewing() const { return m_bulk.isPreviewing(); }
    QString resultText() const;
    QString previewText() const;
    QString applyTitle() const;
    bool canApply() const { return m_bulk.canApply(); }
    bool isApplying() const { return m_bulk.isApplying(); }
    QString error() const;

    // Loads the user's tags; the sheet's going away stops it.
    Q_INVOKABLE void load();
    // Chooses the tag with this id and previews it, even when it is chosen already.
    Q_INVOKABLE void select(const QString &id);
    // Creates a tag of the typed name; once it is placed, empties the name and chooses the tag.
    // A failure keeps the name as typed.
    Q_INVOKABLE void add();
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void newNameChanged();
    void changed();

private:
    void updateRows();

    WriteOutliving<TagListViewModel, &TagListViewModel::isCreating,
                   &TagListViewModel::isCreatingChanged>
            m_list;
    BulkTagViewModel m_bulk;
    QString m_newName;
    KeyedListModel<TagChipRow> m_rows;
};
