// One shared budget as a row of a list that offers budgets: the list of the user's budgets and
// the bulk link sheet's picker.
#pragma once

#include "Models/SharedBudgetSummary.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>

struct SharedBudgetRow
{
    QString id;
    QString name;
    QString category;
    QString currency;
    QString limit;
    QString spent;
    int percentUsed = 0;
    QString periodStart;
    QString periodEnd;
    int daysLeft = 0;
    int memberCount = 0;
    bool isOwner = false;

    static SharedBudgetRow from(const SharedBudgetSummary &summary);
    static QList<SharedBudgetRow> from(const QList<SharedBudgetSummary> &summaries);
    static std::array<ListRole<SharedBudgetRow>, 12> roles();
    // The row's values by role name, as the list gives a listed row to QML.
    QVariantMap values() const;
};

using SharedBudgetListModel = KeyedListModel<SharedBudgetRow>;
