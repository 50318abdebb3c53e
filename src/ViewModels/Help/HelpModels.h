// Makes the models of the help sheets, new for each presentation, each over the services its
// installed wiring gives when it is made.
#pragma once

#include "ViewModels/Help/FeedbackFormViewModel.h"
#include "ViewModels/Help/WhatsNewListViewModel.h"

#include <QObject>

#include <memory>

class FeedbackSending;
class WhatsNewServicing;

class HelpModels : public QObject
{
    Q_OBJECT

public:
    // Where the feedback form was opened.
    enum class FeedbackOrigin { Settings, ReviewPrompt };
    Q_ENUM(FeedbackOrigin)

    struct Dependencies
    {
        std::shared_ptr<FeedbackSending> feedback;
        std::shared_ptr<WhatsNewServicing> whatsNew;
    };

    explicit HelpModels(QObject *parent = nullptr);

    // Owned by `owner`, the view that shows the model: a model held only by a view's property
    // would be left to the garbage collector.
    Q_INVOKABLE FeedbackFormViewModel *makeFeedbackForm(HelpModels::FeedbackOrigin origin,
                                                        QObject *owner) const;
    Q_INVOKABLE WhatsNewListViewModel *makeWhatsNewList(QObject *owner) const;
};
