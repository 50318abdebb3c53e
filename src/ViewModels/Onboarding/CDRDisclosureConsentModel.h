// The consent sheet of the e-mail disclosure: loads the disclosure when it opens, lets the user
// tick the agreement and turn e-mail on, or decline, and closes once the service has recorded the
// choice. A choice that was not recorded keeps the sheet open with a sentence and the buttons
// ready for another try.
//
// Main thread only. The load belongs to the sheet and stops with the model, or when a newer load
// replaces it: a disclosure already loaded is read again in a new language the user switches to.
// A choice, once sent, finishes even when the sheet has gone, keeping the model alive until then.
#pragma once

#include "Models/CDRDisclosureState.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CDRDisclosureServicing;

// A point of the disclosure, keyed by its place: the service may repeat a sentence.
struct DisclosurePoint
{
    int id = 0;
    QString text;

    static std::array<ListRole<DisclosurePoint>, 1> roles();
};

class CDRDisclosureConsentModel
    : public QObject
    , public std::enable_shared_from_this<CDRDisclosureConsentModel>
{
    Q_OBJECT
    // Of the disclosure: Ready once loaded, never Empty.
    Q_PROPERTY(ScreenState *loadState READ loadState CONSTANT)
    // The disclosure's texts, shown as the service wrote them; empty until loaded.
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString body READ body NOTIFY contentChanged)
    // With the role "text".
    Q_PROPERTY(KeyedListModelBase *points READ pointsModel CONSTANT)
    Q_PROPERTY(QString checkbox READ checkbox NOTIFY contentChanged)
    Q_PROPERTY(QString declineTitle READ declineTitle NOTIFY contentChanged)
    // The agreement box; it starts unticked whatever the recorded choice.
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted NOTIFY acceptedChanged)
    // A choice is being sent: both answer buttons are disabled.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY workingChanged)
    Q_PROPERTY(bool canTurnOnEmail READ canTurnOnEmail NOTIFY canTurnOnEmailChanged)
    // Why the last choice was not recorded; empty when it was, or while one is being sent.
    Q_PROPERTY(QString answerError READ answerError NOTIFY answerErrorChanged)
    // The sheet's own texts, in the application's language of the moment.
    Q_PROPERTY(QString turnOnEmailTitle READ turnOnEmailTitle NOTIFY ownTextsChanged)
    Q_PROPERTY(QString footnoteText READ footnoteText NOTIFY ownTextsChanged)

public:
    static std::shared_ptr<CDRDisclosureConsentModel>
    create(std::shared_ptr<CDRDisclosureServicing> service);

    ScreenState *loadState() { return &m_loadState; }
    const std::optional<CDRDisclosureState> &state() const { return m_state; }
    QString title() const;
    QString body() const;
    const QList<DisclosurePoint> &points() const { return m_points.rows(); }
    KeyedListModel<DisclosurePoint> *pointsModel() { return &m_points; }
    QString checkbox() const;
    QString declineTitle() const;

    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    bool isWorking() const { return m_isWorking; }
    // Turning e-mail on needs the tick; declining does not.
    bool canTurnOnEmail() const { return m_accepted && !m_isWorking; }
    QString answerError() const { return m_answerError.textOrEmpty(); }

    QString turnOnEmailTitle() const;
    QString footnoteText() const;

    // Reads the disclosure; the sheet opening and "Try again" call it.
    QCoro::Task<> load();
    // Record true (only while canTurnOnEmail) or false (only while no choice is being sent), then
    // ask to close once the service recorded it; a failure sets answerError instead.
    QCoro::Task<> turnOnEmail();
    QCoro::Task<> decline();

Q_SIGNALS:
    void contentChanged();
    void acceptedChanged();
    void workingChanged();
    void canTurnOnEmailChanged();
    // The host dismisses the sheet.
    void closeRequested();
    void answerErrorChanged();
    // With every change of language.
    void ownTextsChanged();

private:
    explicit CDRDisclosureConsentModel(std::shared_ptr<CDRDisclosureServicing> service);

    QCoro::Task<> record(bool granted);
    void setWorking(bool working);
    void setAnswerError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<CDRDisclosureServicing> m_service;
    std::optional<CDRDisclosureState> m_state;
    KeyedListModel<DisclosurePoint> m_points;
    ScreenState m_loadState;
    bool m_accepted = false;
    bool m_isWorking = false;
    LocalizedMessage m_answerError {this, &CDRDisclosureConsentModel::answerErrorChanged};
    // Last: destroying the model stops its load first.
    Async::CancellationScope m_scope;
};
