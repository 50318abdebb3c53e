// The bulk link sheet's state for the view: the user's budgets as a picker with the chosen one
// marked and each named apart from its namesakes, what the result area shows, the apply button's
// title and the banner's text, all read from its BulkLinkViewModel and rebuilt whenever the model
// or the language changes.
//
// Main thread only; made with its sheet and gone with it, which stops the load and the previews.
// A real run already started keeps the model until it ends and still announces its change.
#pragma once

#include "Networking/Requests/TransactionFilters.h"
#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class BulkLinkViewModel;

struct BulkLinkBudgetRow
{
    QString id;
    // The name, with what tells it apart from another budget of the same name.
    QString title;
    QString categoryName;
    bool isSelected = false;
    bool isLast = false;

    static std::array<ListRole<BulkLinkBudgetRow>, 5> roles();
};

class BulkLinkScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *budgets READ budgets CONSTANT)
    // The picker shows while the first load runs (empty) and while there are budgets.
    Q_PROPERTY(bool showsBudgets READ showsBudgets NOTIFY changed)
    Q_PROPERTY(QString chooseHint READ chooseHint NOTIFY changed)
    Q_PROPERTY(bool isPreviewing READ isPreviewing NOTIFY changed)
    // Empty until a real run succeeded.
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    // Empty without a preview.
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY changed)

public:
    // Over SharedBudgetScreenServices.
    explicit BulkLinkScreen(TransactionFilters filters, QObject *parent = nullptr);
    ~BulkLinkScreen() override;

    BulkLinkViewModel *model() const { return m_bulk.get(); }
    KeyedListModelBase *budgets() { return &m_rows; }
    bool showsBudgets() const;
    QString chooseHint() const;
    bool isPreviewing() const;
    QString resultText() const;
    QString previewText() const;
    QString error() const;
    QString applyTitle() const;
    bool canApply() const;
    bool isApplying() const;

    Q_INVOKABLE void load();
    // Ignored while the real run is outstanding (the model's rule).
    Q_INVOKABLE void choose(const QString &budgetId);
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    const std::shared_ptr<BulkLinkViewModel> m_bulk;
    KeyedListModel<BulkLinkBudgetRow> m_rows;
};
