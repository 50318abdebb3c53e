// A deletion the service accepted and is still carrying out, possibly held up, possibly being
// cancelled.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct PendingDeletion
{
    // "cancelling" while a cancellation the service accepted runs; any other status is a deletion
    // in progress.
    QString status;
    // Present while the deletion is held up; "cash_out_not_started" when returning the user's
    // money failed to start.
    std::optional<QString> blockedCode;
    // When the deletion was asked for, as the service writes it.
    std::optional<QString> requestedAt;
    bool canCancel = false;
    // The service's own wording of the hold-up.
    std::optional<QString> error;

    // "status" and "canCancel" are required; the rest may be absent or null. An empty
    // "blockedCode" is no hold-up.
    static PendingDeletion decode(const Decoder &decoder);

    // What to tell the user about a hold-up, in the language chosen at the moment of the call:
    // the service's own wording when it gave one, else the sentence for the code. None when the
    // deletion is not held up.
    std::optional<QString> blockedNotice() const;

    static QString cashOutNotStartedMessage();
    static QString onHoldMessage();

    friend bool operator==(const PendingDeletion &, const PendingDeletion &) = default;
};
