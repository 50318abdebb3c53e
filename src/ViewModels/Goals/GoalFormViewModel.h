// The sheet that creates a savings goal, empty or from a suggestion, or edits one: the typed
// inputs, the accounts a goal can be linked to, the live plan preview and the save.
//
// Saving checks the name before the amount (a TypedAmount, which the field shows rounded to the
// cent before it is sent) and sends nothing while either is wrong. A create adds
// the answer to the host's goals, drops the suggestions of that name, records "goal_created",
// offers the review prompt without waiting for it and waits for the profile before the sheet
// closes; an update replaces the goal and sends only the account and deadline that changed. A
// save that fails keeps every input and tells why. Closing the sheet does not stop a save under
// way: its answer still reaches the host's goals.
//
// Main thread only.
#pragma once

#include "Models/CachedAccount.h"
#include "Models/GoalSuggestion.h"
#include "Models/SavingsGoal.h"
#include "Networking/Requests/GoalFieldChange.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Goals/GoalPlanCardModel.h"
#include "ViewModels/Goals/GoalPlanPreviewer.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <exception>
#include <memory>
#include <optional>

class GamificationViewModel;
class GoalsHost;

// One choice of the linked account; the empty id is "No linked account".
struct GoalAccountOption
{
    QString id;
    QString title;
    QString subtitle;
    bool isSelected = false;

    static std::array<ListRole<GoalAccountOption>, 4> roles();
};

class GoalFormViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY startedChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString targetAmountText READ targetAmountText WRITE setTargetAmountText NOTIFY
                       targetAmountTextChanged)
    Q_PROPERTY(KeyedListModelBase *accountOptions READ accountOptions CONSTANT)
    Q_PROPERTY(bool hasDeadline READ hasDeadline WRITE setHasDeadline NOTIFY hasDeadlineChanged)
    // The days as the start of the day in local time, as the date picker shows and picks them.
    Q_PROPERTY(QDateTime deadline READ deadlineMoment NOTIFY deadlineChanged)
    Q_PROPERTY(QDateTime earliestDeadline READ earliestDeadlineMoment NOTIFY startedChanged)
    Q_PROPERTY(QDateTime latestDeadline READ latestDeadlineMoment NOTIFY startedChanged)
    Q_PROPERTY(bool suggestDate READ suggestDate WRITE setSuggestDate NOTIFY suggestDateChanged)
    Q_PROPERTY(PreviewArea previewArea READ previewArea NOTIFY previewAreaChanged)
    // False once the service has said it has no plan previews.
    Q_PROPERTY(bool showsPlan READ showsPlan NOTIFY previewAreaChanged)
    Q_PROPERTY(GoalPlanCardModel *plan READ plan CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum class PreviewArea { Card, Skeleton, Hint };
    Q_ENUM(PreviewArea)

    explicit GoalFormViewModel(QObject *parent = nullptr);
    ~GoalFormViewModel() override;

    // From tomorrow to ten years ahead of the day of the first call in the run, whatever day is
    // given later.
    static std::pair<QDate, QDate> deadlineRange(QDate today);
    // What an update does with a field the goal stored as `stored`.
    static GoalFieldChange<QString> fieldChange(const std::optional<QString> &stored,
                                                const std::optional<QString> &edited);
    // The refusal's own words where the service gave them, else a general sentence.
    static QString saveErrorMessage(const std::exception_ptr &failure);
    // The name with spaces and tabs trimmed at both ends; line breaks stay.
    static QString trimmedName(const QString &name);

    // Fills the inputs from the goal of that id, else from the suggestion of that name, else
    // empty, and asks for a first preview. Once.
    Q_INVOKABLE void start(GoalsHost *host, const QString &goalId, const QString &suggestionName);
    // The sheet has gone: the preview under way is dropped.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void selectAccount(const QString &id);
    Q_INVOKABLE void chooseDeadline(const QDateTime &day) { setDeadline(day.date()); }
    Q_INVOKABLE void save();
    // Runs the save and returns when it has ended.
    QCoro::Task<> saveGoal();

    bool isEditing() const { return m_editing.has_value(); }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString targetAmountText() const { return m_targetAmountText; }
    void setTargetAmountText(const QString &text);
    KeyedListModelBase *accountOptions() { return &m_accountOptions; }
    // Empty for none.
    QString selectedAccountId() const { return m_selectedAccountId.value_or(QString()); }
    bool hasDeadline() const { return m_hasDeadline; }
    void setHasDeadline(bool hasDeadline);
    QDate deadline() const { return m_deadline; }
    void setDeadline(QDate deadline);
    QDate earliestDeadline() const { return m_range.first; }
    QDate latestDeadline() const { return m_range.second; }
    QDateTime deadlineMoment() const { return m_deadline.startOfDay(); }
    QDateTime earliestDeadlineMoment() const { return m_range.first.startOfDay(); }
    QDateTime latestDeadlineMoment() const { return m_range.second.startOfDay(); }
    bool suggestDate() const { return m_suggestDate; }
    void setSuggestDate(bool suggestDate);
    // The "yyyy-MM-dd" day sent while a deadline is on.
    std::optional<QString> deadlineText() const;
    PreviewArea previewArea() const;
    bool showsPlan() const;
    GoalPlanCardModel *plan() { return &m_plan; }
    GoalPlanPreviewer *previewer() const { return m_previewer.get(); }
    bool isSaving() const { return m_isSaving; }
    QString error() const { return m_error.textOrEmpty(); }

Q_SIGNALS:
    void startedChanged();
    void nameChanged();
    void targetAmountTextChanged();
    void hasDeadlineChanged();
    void deadlineChanged();
    void suggestDateChanged();
    void previewAreaChanged();
    void isSavingChanged();
    void errorChanged();
    // A create has succeeded, with the new goal's id; finished() follows.
    void created(const QString &goalId);
    // The save has succeeded: the sheet closes.
    void finished();

private:
    QCoro::Task<> loadAccounts();
    void rebuildAccountOptions();
    void requestPreview();
    // False when the field already shows the text.
    bool showTargetAmountText(const QString &text);
    void showPreview();
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);

    QPointer<GoalsHost> m_host;
    std::shared_ptr<GamificationViewModel> m_model;
    std::optional<SavingsGoal> m_editing;
    QString m_name;
    QString m_targetAmountText;
    std::optional<QString> m_selectedAccountId;
    bool m_hasDeadline = false;
    QDate m_deadline;
    bool m_suggestDate = true;
    // The user switched the deadline or picked a day: an unreadable stored deadline is then
    // theirs to replace or clear.
    bool m_deadlineTouched = false;
    std::pair<QDate, QDate> m_range;
    QList<CachedAccount> m_accounts;
    KeyedListModel<GoalAccountOption> m_accountOptions;
    GoalPlanCardModel m_plan;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &GoalFormViewModel::errorChanged};
    std::unique_ptr<GoalPlanPreviewer> m_previewer;
    Async::CancellationScope m_work;
};
