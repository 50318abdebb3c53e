// Lets the help sheets make their models, and read them.
#pragma once

#include "ViewModels/Help/FeedbackFormViewModel.h"
#include "ViewModels/Help/HelpModels.h"
#include "ViewModels/Help/WhatsNewListViewModel.h"

#include <QtQml/qqml.h>

// As a singleton it is reached by its type name, so QML can call the two make functions named
// below without first making an object.
struct HelpModelsForeign
{
    Q_GADGET
    QML_FOREIGN(HelpModels)
    QML_NAMED_ELEMENT(HelpModels)
    QML_SINGLETON
};

// Registered so that QML can name the type; declaring one in QML fails with the message below.
struct WhatsNewListViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewListViewModel)
    QML_NAMED_ELEMENT(WhatsNewListViewModel)
    QML_UNCREATABLE("Made by HelpModels.makeWhatsNewList().")
};

struct FeedbackFormViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(FeedbackFormViewModel)
    QML_NAMED_ELEMENT(FeedbackFormViewModel)
    QML_UNCREATABLE("Made by HelpModels.makeFeedbackForm().")
};
