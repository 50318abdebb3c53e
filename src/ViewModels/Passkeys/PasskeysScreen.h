// The state behind the passkey list screen: its model over the passkey service of the shared
// client, and the screen's actions by passkey id. Made once per screen.
//
// The list load belongs to the screen and stops with it; a rename or removal outlives it and
// keeps the model alive until it ends.
//
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Passkeys/PasskeysViewModel.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class PasskeysScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PasskeysViewModel *model READ model CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<PasskeysViewModel> model;
    };

    // Runs the model of its installed wiring.
    explicit PasskeysScreen(QObject *parent = nullptr);
    ~PasskeysScreen() override;

    PasskeysViewModel *model() const { return m_model.get(); }

    // The screen is shown: the list is asked for again. A load still on its way from an
    // earlier appearance is dropped.
    Q_INVOKABLE void appear();
    // The rename alert's "Save" with the field's text; nothing for a passkey no longer listed.
    Q_INVOKABLE void rename(const QString &id, const QString &typed);
    // The removal alert's "Remove"; nothing for a passkey no longer listed.
    Q_INVOKABLE void remove(const QString &id);
    // The add screen finished with what it created (a Passkey, or null for none).
    Q_INVOKABLE void added(const QVariant &passkey);

private:
    const std::shared_ptr<PasskeysViewModel> m_model;
    // Last: its destruction stops the load while everything else still stands.
    Async::CancellationScope m_screen;
};
