// The sheet that creates a shared budget over the user's list of budgets, or edits the one a
// detail screen shows: the name, the category, the limit as typed in the system's locale, the
// period and, for a budget of several people, the split. Input is taken once when the sheet
// starts; later reloads of the budget do not overwrite it, except that a change in who is in the
// budget starts the split again from the service's (and says so). Nothing is sent unless Save
// can be pressed, and an edit that changes nothing closes without a request.
//
// Main thread only. A save runs to its end when the sheet has gone (the models keep it), but
// tells only a sheet that is still there.
#pragma once

#include "Models/SharedBudgetDetail.h"
#include "Networking/Requests/SharedBudgetChanges.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class SharedBudgetDetailScreen;
class SharedBudgetDetailViewModel;
class SharedBudgetsViewModel;

struct SharedBudgetCategoryChoice
{
    QString value;
    QString title;
    QString symbol;

    static std::array<ListRole<SharedBudgetCategoryChoice>, 3> roles();
};

class SharedBudgetForm : public QObject
{
    Q_OBJECT
    // Editing a budget the detail model holds; false in create mode and in edit mode without one.
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    // Empty while the name is empty or will do.
    Q_PROPERTY(QString nameMessage READ nameMessage NOTIFY formChanged)
    Q_PROPERTY(QString limitText READ limitText WRITE setLimitText NOTIFY formChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY formChanged)
    Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY formChanged)
    Q_PROPERTY(QString categorySymbol READ categorySymbol NOTIFY formChanged)
    Q_PROPERTY(KeyedListModelBase *categoryChoices READ categoryChoices CONSTANT)
    Q_PROPERTY(QString period READ period WRITE setPeriod NOTIFY formChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY formChanged)
    Q_PROPERTY(KeyedListModelBase *periodChoices READ periodChoices CONSTANT)
    Q_PROPERTY(QString currencyNote READ currencyNote NOTIFY formChanged)
    Q_PROPERTY(bool showsSplit READ showsSplit NOTIFY formChanged)
    Q_PROPERTY(SharedBudgetSplitEditorModel *split READ splitEditor CONSTANT)
    Q_PROPERTY(bool splitWasReset READ splitWasReset NOTIFY formChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY formChanged)
    Q_PROPERTY(QString error READ error NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)

public:
    explicit SharedBudgetForm(QObject *parent = nullptr);
    ~SharedBudgetForm() override;

    // One of these, once, before the sheet shows.
    Q_INVOKABLE void startCreate(SharedBudgetsViewModel *list);
    Q_INVOKABLE void startEdit(SharedBudgetDetailScreen *screen);
    void startEdit(std::shared_ptr<SharedBudgetDetailViewModel> detail);

    bool isEditing() const;
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    QString nameMessage() const;
    const QString &limitText() const { return m_limitText; }
    void setLimitText(const QString &text);
    const QString &category() const { return m_category; }
    void setCategory(const QString &category);
    QString categoryLabel() const;
    QString categorySymbol() const;
    KeyedListModelBase *categoryChoices() { return &m_categoryChoices; }
    const QString &period() const { return m_period; }
    void setPeriod(const QString &period);
    QString periodLabel() const;
    KeyedListModelBase *periodChoices() { return &m_periodChoices; }
    QString currencyNote() const;
    bool showsSplit() const;
    SharedBudgetSplitEditorModel *splitEditor() { return &m_split; }
    const std::optional<SharedBudgetSplitDraft> &split() const { return m_draft; }
    bool splitWasReset() const { return m_splitWasReset; }
    bool isBusy() const;
    QString error() const;
    bool canSave() const;

    // The limit typed, read in the system's locale of the moment.
    void setLocale(const QLocale &locale);
    Q_INVOKABLE void save();

    // What an edit would send against the budget: the trimmed name, the limit and the split, each
    // only when it differs from what the budget holds.
    static SharedBudgetChanges changes(const SharedBudgetDetail &detail, const QString &name,
                                       const QString &limit,
                                       const std::optional<SharedBudgetSplitDraft> &split);

Q_SIGNALS:
    void formChanged();
    // After a successful save: the sheet closes first, then the created budget's id is told (an
    // edit tells nothing).
    void closeRequested();
    void created(const QString &budgetId);

private:
    QCoro::Task<> saveCreate(QString limit);
    QCoro::Task<> saveEdit(SharedBudgetChanges changes);
    const SharedBudgetDetail *detail() const;
    QStringList activeMemberIds() const;
    void detailChanged();
    void showSplit();
    void rebuildChoices();

    QPointer<SharedBudgetsViewModel> m_list;
    std::shared_ptr<SharedBudgetDetailViewModel> m_detail;
    QLocale m_locale = AppLanguage::currentLocale();
    QString m_name;
    QString m_limitText;
    QString m_category;
    QString m_period;
    std::optional<SharedBudgetSplitDraft> m_draft;
    bool m_splitWasReset = false;
    QStringList m_memberIds;
    SharedBudgetSplitEditorModel m_split;
    KeyedListModel<SharedBudgetCategoryChoice, &SharedBudgetCategoryChoice::value>
            m_categoryChoices;
    ChoiceOptionList m_periodChoices;
};
