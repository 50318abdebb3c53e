/*
 * Stores only the tick and the working flag; the texts are read from the subclass's disclosure()
 * at each call. agree() and decline() check their guards and hand over to answer(), a coroutine
 * that spans the subclass's send().
 */
#include "ViewModels/Components/ConsentDisclosureForm.h"

#include <QPointer>

ConsentDisclosureForm::ConsentDisclosureForm(QObject *parent)
    : QObject(parent)
{
    // canAgree and canDecline also depend on hasDisclosure(), so a disclosure that arrives late
    // has to refresh them too.
    connect(this, &ConsentDisclosureForm::disclosureChanged, this,
            &ConsentDisclosureForm::canAnswerChanged);
}

QString ConsentDisclosureForm::title() const
{
    const auto shown = disclosure();
    return shown ? shown->title : QString();
}

QString ConsentDisclosureForm::body() const
{
    const auto shown = disclosure();
    return shown ? shown->body : QString();
}

QStringList ConsentDisclosureForm::points() const
{
    const auto shown = disclosure();
    return shown ? shown->points : QStringList();
}

QString ConsentDisclosureForm::checkbox() const
{
    const auto shown = disclosure();
    return shown ? shown->checkbox : QString();
}

QString ConsentDisclosureForm::declineTitle() const
{
    const auto shown = disclosure();
    return shown ? shown->decline : QString();
}

void ConsentDisclosureForm::setAccepted(bool accepted)
{
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
    Q_EMIT canAnswerChanged();
}

void ConsentDisclosureForm::agree()
{
    if (canAgree())
        answer(true);
}

void ConsentDisclosureForm::decline()
{
    if (canDecline())
        answer(false);
}

QCoro::Task<> ConsentDisclosureForm::answer(bool granted)
{
    // Goes null if the form is deleted while send() is awaited; after that no member may be
    // touched.
    const QPointer<ConsentDisclosureForm> form(this);
    // Raised before send() starts, so a second click meanwhile finds both guards false.
    setWorking(true);
    co_await send(granted);
    if (!form)
        co_return;
    form->setWorking(false);
    Q_EMIT form->answered();
}

void ConsentDisclosureForm::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
    Q_EMIT canAnswerChanged();
}
