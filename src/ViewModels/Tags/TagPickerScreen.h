// The tag picker's state for the view: every tag of the user, those the transaction carries
// checked, the new tag's name and whether "Add" is offered, the empty text and the banner. It
// keeps its own TagListViewModel and works on the transaction's TransactionTagsViewModel, which
// its section lends it, so every change shows in the section too.
//
// Main thread only; made with its sheet and gone with it, which stops the loading of the tags.
// A toggle or a create under way when the sheet closes still completes, and a created tag is
// still put on the transaction.
#pragma once

#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/TagChipRow.h"
#include "ViewModels/Tags/TagListViewModel.h"
#include "ViewModels/Tags/TransactionTagsScreen.h"
#include "ViewModels/Tags/WriteOutliving.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TagPickerScreen : public QObject
{
    Q_OBJECT
    // The section whose transaction the picker tags; set by the presenter.
    Q_PROPERTY(TransactionTagsScreen *transactionTags READ transactionTags WRITE setTransactionTags
                       NOTIFY transactionTagsChanged)
    // Rows with the roles id, name and isSelected (the transaction carries the tag), in the
    // list's order.
    Q_PROPERTY(KeyedListModelBase *tags READ tags CONSTANT)
    Q_PROPERTY(QString newName READ newName WRITE setNewName NOTIFY newNameChanged)
    // The name holds more than spaces and tabs.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY newNameChanged)
    // The list of tags: Empty for the first-tag text, Failed with "Try again" when the list
    // could not be read before any answer, so a failure never reads as a user without tags.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // The list's error first, else the transaction's; empty when neither has one, and while the
    // state tells the list's failure in place of the list.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    // Over the services the sections use.
    explicit TagPickerScreen(QObject *parent = nullptr);
    TagPickerScreen(TransactionTagsScreen::Dependencies dependencies, QObject *parent = nullptr);
    ~TagPickerScreen() override;

    TransactionTagsScreen *transactionTags() const { return m_transactionTags; }
    void setTransactionTags(TransactionTagsScreen *transactionTags);
    KeyedListModelBase *tags() { return &m_rows; }
    QString newName() const { return m_newName; }
    void setNewName(const QString &name);
    bool canAdd() const;
    ScreenState *state() { return &m_state; }
    QString error() const;

    // Loads the user's tags; the sheet's going away stops it.
    Q_INVOKABLE void load();
    // Takes the tag off when the transaction carries it, else puts it on.
    Q_INVOKABLE void toggle(const QString &tagID);
    // Creates a tag of the typed name; once it is placed, empties the name and puts the tag on
    // the transaction. A failure keeps the name as typed.
    Q_INVOKABLE void add();

Q_SIGNALS:
    void transactionTagsChanged();
    void newNameChanged();
    void changed();

private:
    TransactionTagsViewModel *transactionModel() const;
    void updateRows();
    void updateState();

    QPointer<TransactionTagsScreen> m_transactionTags;
    WriteOutliving<TagListViewModel, &TagListViewModel::isCreating,
                   &TagListViewModel::isCreatingChanged>
            m_list;
    QString m_newName;
    KeyedListModel<TagChipRow> m_rows;
    ScreenState m_state;
};
