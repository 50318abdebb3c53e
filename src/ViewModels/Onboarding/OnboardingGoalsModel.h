// The intro's last page: what the user wants help with. Loads the choices the service offers,
// with the user's earlier picks, lets the user pick any number, stores the picks and then hands
// back to the host through onContinue. The model never navigates itself.
//
// Main thread only. The load belongs to the page and stops with the model; the continue action,
// once started, finishes even when the page has gone, keeping the model alive until then.
#pragma once

#include "Models/OnboardingGoalOption.h"
#include "Platform/CancellationToken.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class OnboardingGoalsServicing;

class OnboardingGoalsModel
    : public QAbstractListModel
    , public std::enable_shared_from_this<OnboardingGoalsModel>
{
    Q_OBJECT
    // The last load failed; the failure text and "Try again" show, and skipping still works.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    // The picks are being stored: the main button is busy and takes no click.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)
    // "Continue" with at least one pick, "Skip for now" without.
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY continueTitleChanged)

public:
    // One row per option, in the service's order.
    enum Role { idRole = Qt::UserRole + 1, titleRole, subtitleRole, pickedRole };

    static std::shared_ptr<OnboardingGoalsModel>
    create(std::shared_ptr<OnboardingGoalsServicing> service, std::function<void()> onContinue);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<OnboardingGoalOption> &options() const { return m_options; }
    // May hold ids that match no option: the service's earlier picks are kept as they came.
    const QSet<QString> &chosen() const { return m_chosen; }
    bool loadFailed() const { return m_loadFailed; }
    bool isSaving() const { return m_isSaving; }
    QString continueTitle() const;

    // Picks the option, or un-picks it when it was picked.
    Q_INVOKABLE void toggle(const QString &id);

    // Loads the choices once: after a success, or while a load runs, a call sends nothing. The
    // answer's earlier picks replace any made while the request ran.
    QCoro::Task<> load();
    // Reports whether anything was picked, stores the picks that match options (in the options'
    // order) when there are any, then calls onContinue, whether the save succeeded or not. Does
    // nothing while a save runs.
    QCoro::Task<> continueOn();

Q_SIGNALS:
    void loadFailedChanged();
    void savingChanged();
    void continueTitleChanged();

private:
    OnboardingGoalsModel(std::shared_ptr<OnboardingGoalsServicing> service,
                         std::function<void()> onContinue);

    void setChosen(const QSet<QString> &chosen);
    void setLoadFailed(bool failed);
    void setSaving(bool saving);

    const std::shared_ptr<OnboardingGoalsServicing> m_service;
    const std::function<void()> m_onContinue;
    QList<OnboardingGoalOption> m_options;
    QSet<QString> m_chosen;
    bool m_isLoading = false;
    bool m_loadFailed = false;
    bool m_isSaving = false;
    // Last: destroying the model stops its load first.
    Async::CancellationScope m_scope;
};
