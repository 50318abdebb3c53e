// The entry that opens the feature-ideas board: whether the board is offered to this user, and
// its address on request. It never opens the address itself: the host takes it (takeBoardLink)
// and opens it, and shows `error` until the user dismisses it.
//
// Main thread only. The hosts keep the model for as long as they live and await its operations
// while they do.
#pragma once

#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class IdeaBoardProviding;

class IdeaBoardViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool isOpening READ isOpening NOTIFY isOpeningChanged)
    // Empty when there is none.
    Q_PROPERTY(QUrl link READ linkOrEmpty NOTIFY linkChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    explicit IdeaBoardViewModel(std::shared_ptr<IdeaBoardProviding> service,
                                QObject *parent = nullptr);

    bool isAvailable() const { return m_isAvailable; }
    bool isOpening() const { return m_isOpening; }
    const std::optional<QUrl> &link() const { return m_link; }
    QUrl linkOrEmpty() const { return m_link.value_or(QUrl()); }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    void setError(const std::optional<LocalizedText> &error);
    // The host is done with the error's alert.
    Q_INVOKABLE void clearError() { setError(std::nullopt); }

    // Asks whether the board is offered; any failure counts as no. An answer that arrives after
    // the token was cancelled is dropped. Calls may overlap: the last answer to arrive wins.
    QCoro::Task<> checkAvailability(Async::CancellationToken token);
    // Fetches the board's address into `link`, or a sentence into `error`; a fetch whose token
    // was cancelled leaves both as they were. Does nothing unless the board is available and no
    // fetch runs.
    QCoro::Task<> openBoard(Async::CancellationToken token);
    // Fetches the address as openBoard() does and hands it to a host that opens it itself: none
    // when there is none, and `link` is back to none afterwards.
    QCoro::Task<std::optional<QUrl>> takeBoardLink(Async::CancellationToken token);

Q_SIGNALS:
    void isAvailableChanged();
    void isOpeningChanged();
    void linkChanged();
    void errorChanged();

private:
    void setLink(const std::optional<QUrl> &link);
    void setAvailable(bool available);
    void setOpening(bool opening);

    const std::shared_ptr<IdeaBoardProviding> m_service;
    bool m_isAvailable = false;
    bool m_isOpening = false;
    std::optional<QUrl> m_link;
    LocalizedMessage m_error {this, &IdeaBoardViewModel::errorChanged};
};
