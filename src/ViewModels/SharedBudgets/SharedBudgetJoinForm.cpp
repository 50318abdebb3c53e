/*
 * Wires a join model and its consent form to the join sheet. Calls from the sheet pass straight to
 * the model, whose coroutines run on without being awaited here; results come back as model
 * signals, which are translated into a budget id or a pointer to the consent form.
 */
#include "ViewModels/SharedBudgets/SharedBudgetJoinForm.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"

#include <QPointer>

#include <utility>

SharedBudgetJoinForm::SharedBudgetJoinForm(QObject *parent)
    : SharedBudgetJoinForm(
            [] {
                const SharedBudgetScreenServices services
                        = ScreenWiring<SharedBudgetScreens>::dependencies();
                return SharedBudgetJoinViewModel::create(QString(), services.sharedBudgets,
                                                         services.changes);
            }(),
            parent)
{ }

// m_consent is initialised from m_model in the header, so m_model has to stay declared before it.
SharedBudgetJoinForm::SharedBudgetJoinForm(std::shared_ptr<SharedBudgetJoinViewModel> model,
                                           QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    keptByCpp(m_model.get());
    connect(m_model.get(), &SharedBudgetJoinViewModel::joinedChanged, this, [this] {
        if (m_model->joined())
            Q_EMIT joined(m_model->joined()->id);
    });
    keptByCpp(&m_consent);
    connect(m_model.get(), &SharedBudgetJoinViewModel::consentRequired, this,
            [this] { Q_EMIT consentRequested(&m_consent); });
}

SharedBudgetJoinForm::~SharedBudgetJoinForm()
{
    // A join still running finishes and announces itself; nobody here hears of it.
    m_model->disconnect(this);
}

void SharedBudgetJoinForm::start(const QString &code)
{
    // An empty code given before any other equals the model's initial one, so setCode returns at
    // once and nothing is sent.
    m_model->setCode(code);
}

void SharedBudgetJoinForm::join()
{
    m_model->join();
}

void SharedBudgetJoinForm::loadConsent()
{
    m_model->loadConsent();
}

void SharedBudgetJoinForm::joinAfterConsent()
{
    m_model->joinAfterConsent();
}
