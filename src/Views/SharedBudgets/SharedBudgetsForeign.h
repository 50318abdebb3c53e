// Lets the shared-budget screens read their view models. Each model is made in C++ over the
// shared-budget service and handed to its screen, which only draws it.
#pragma once

#include "ViewModels/SharedBudgets/BulkLinkScreen.h"
#include "ViewModels/SharedBudgets/BulkLinkViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetConsentForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetJoinForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseDetailScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetsSectionScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"
#include "ViewModels/SharedBudgets/TransactionSharedBudgetScreen.h"
#include "ViewModels/SharedBudgets/TransactionSharedBudgetViewModel.h"

#include <QtQml/qqml.h>

// Gives the shared-budget classes their QML names in three ways. The view models over the service
// refuse creation, because an element written in QML could not be given the service they work on.
// Most screen objects and forms can be created by the view that shows them. One class is a value
// type, which QML handles as a value and not as an object with an owner.
struct SharedBudgetsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetsViewModel)
    QML_NAMED_ELEMENT(SharedBudgetsViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

struct SharedBudgetJoinViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetJoinViewModel)
    QML_NAMED_ELEMENT(SharedBudgetJoinViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

struct SharedBudgetDetailViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetDetailViewModel)
    QML_NAMED_ELEMENT(SharedBudgetDetailViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

struct TransactionSharedBudgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionSharedBudgetViewModel)
    QML_NAMED_ELEMENT(TransactionSharedBudgetViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

// Refusing creation does not hide the class: its properties, signals and invokable methods work as
// usual on an instance that C++ hands over.
struct SharedBudgetTransactionsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetTransactionsViewModel)
    QML_NAMED_ELEMENT(SharedBudgetTransactionsViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

struct BulkLinkViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(BulkLinkViewModel)
    QML_NAMED_ELEMENT(BulkLinkViewModel)
    QML_UNCREATABLE("Made over the shared-budget service.")
};

// From here on most classes may be written as elements, so their lifetime follows the QML document
// that declares them.
struct SharedBudgetDetailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetDetailScreen)
    QML_NAMED_ELEMENT(SharedBudgetDetailScreen)
};

struct SharedBudgetFormForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetForm)
    QML_NAMED_ELEMENT(SharedBudgetForm)
};

// The form makes its own split editor, so a view takes the editor from the form and should not
// keep it for longer than the form lives.
struct SharedBudgetSplitEditorModelForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetSplitEditorModel)
    QML_NAMED_ELEMENT(SharedBudgetSplitEditorModel)
    QML_UNCREATABLE("Made by its form.")
};

// Unlike the other screen objects here, this one depends on filters that the transactions screen
// has, so it has to come from there; an element made by a view would have no filters to work over.
struct BulkLinkScreenForeign
{
    Q_GADGET
    QML_FOREIGN(BulkLinkScreen)
    QML_NAMED_ELEMENT(BulkLinkScreen)
    QML_UNCREATABLE("Made by the transactions screen over its filters.")
};

struct SharedBudgetsSectionScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetsSectionScreen)
    QML_NAMED_ELEMENT(SharedBudgetsSectionScreen)
};

struct TransactionSharedBudgetScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionSharedBudgetScreen)
    QML_NAMED_ELEMENT(TransactionSharedBudgetScreen)
};

struct SharedBudgetJoinFormForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetJoinForm)
    QML_NAMED_ELEMENT(SharedBudgetJoinForm)
};

// Registered by value: the name starts with a small letter, as QML asks of value types, and there
// is no element to create. A view that reads an entry works with a value, so holding one does not
// keep any object alive.
struct SharedBudgetPurchaseEntryForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetPurchaseEntry)
    QML_VALUE_TYPE(sharedBudgetPurchaseEntry)
};

struct SharedBudgetPurchaseDetailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetPurchaseDetailScreen)
    QML_NAMED_ELEMENT(SharedBudgetPurchaseDetailScreen)
};

// Open to creation, like SharedBudgetForm and SharedBudgetJoinForm, so a view that needs the
// consent step declares its own form.
struct SharedBudgetConsentFormForeign
{
    Q_GADGET
    QML_FOREIGN(SharedBudgetConsentForm)
    QML_NAMED_ELEMENT(SharedBudgetConsentForm)
};
