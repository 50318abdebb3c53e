// A sheet that shows a disclosure the service supplies and records the user's answer: agreeing
// needs the tick, declining sends false even when it is ticked, both wait while an answer is
// being sent, and the sheet closes after every answer, whatever became of it (the caller reports
// a refusal where it shows its own state). What the consent is for belongs to the subclass: it
// supplies the disclosure, which may arrive while the sheet is open, and sends the answer.
//
// Main thread only. An answer outlives the form: the form checks that it still stands.
#pragma once

#include "Models/CDRDisclosure.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class ConsentDisclosureForm : public QObject
{
    Q_OBJECT
    // False while the caller has not loaded the disclosure; no answer can be given then.
    Q_PROPERTY(bool hasDisclosure READ hasDisclosure NOTIFY disclosureChanged)
    Q_PROPERTY(QString title READ title NOTIFY disclosureChanged)
    Q_PROPERTY(QString body READ body NOTIFY disclosureChanged)
    Q_PROPERTY(QStringList points READ points NOTIFY disclosureChanged)
    Q_PROPERTY(QString checkbox READ checkbox NOTIFY disclosureChanged)
    Q_PROPERTY(QString declineTitle READ declineTitle NOTIFY disclosureChanged)
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool canAgree READ canAgree NOTIFY canAnswerChanged)
    Q_PROPERTY(bool canDecline READ canDecline NOTIFY canAnswerChanged)

public:
    explicit ConsentDisclosureForm(QObject *parent = nullptr);

    bool hasDisclosure() const { return disclosure().has_value(); }
    QString title() const;
    QString body() const;
    QStringList points() const;
    QString checkbox() const;
    QString declineTitle() const;
    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    bool isWorking() const { return m_isWorking; }
    bool canAgree() const { return hasDisclosure() && m_accepted && !m_isWorking; }
    bool canDecline() const { return hasDisclosure() && !m_isWorking; }

    // Each ends in `answered` once the answer has been sent, also when it was refused.
    Q_INVOKABLE void agree();
    Q_INVOKABLE void decline();

Q_SIGNALS:
    // Subclasses raise it whenever what disclosure() gives may have changed.
    void disclosureChanged();
    void acceptedChanged();
    void isWorkingChanged();
    void canAnswerChanged();
    void answered();

protected:
    virtual std::optional<CDRDisclosure> disclosure() const = 0;
    // Must not throw: a failure is the caller's to keep and show.
    virtual QCoro::Task<> send(bool granted) = 0;

private:
    QCoro::Task<> answer(bool granted);
    void setWorking(bool working);

    bool m_accepted = false;
    bool m_isWorking = false;
};
