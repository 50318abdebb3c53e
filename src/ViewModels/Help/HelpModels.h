// Makes the models of the help sheets, new for each presentation, over the services of the
// shared client; tests put fakes in their place.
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

    explicit HelpModels(QObject *parent = nullptr);

    // Tests; none goes back to the services of the shared client.
    static void useServices(std::shared_ptr<FeedbackSending> feedback,
                            std::shared_ptr<WhatsNewServicing> whatsNew);

    // Owned by `owner`, the view that shows the model: a model held only by a view's property
    // would be left to the garbage collector.
    Q_INVOKABLE FeedbackFormViewModel *makeFeedbackForm(HelpModels::FeedbackOrigin origin,
                                                        QObject *owner) const;
    Q_INVOKABLE WhatsNewListViewModel *makeWhatsNewList(QObject *owner) const;
};
