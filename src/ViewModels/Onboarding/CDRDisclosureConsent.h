// Gives the disclosure consent sheet its model over a new disclosure service on the shared
// client, and runs the model's steps. The load belongs to the sheet; an answer keeps the model
// alive until the service has answered. Main thread only.
#pragma once

#include "ViewModels/Onboarding/CDRDisclosureConsentModel.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class CDRDisclosureConsent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CDRDisclosureConsentModel *model READ model CONSTANT)

public:
    struct Dependencies
    {
        // The service the sheet's model talks to.
        std::shared_ptr<CDRDisclosureServicing> service;
    };

    // Over its installed wiring.
    explicit CDRDisclosureConsent(QObject *parent = nullptr);
    ~CDRDisclosureConsent() override;

    CDRDisclosureConsentModel *model() const { return m_model.get(); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void turnOnEmail();
    Q_INVOKABLE void decline();

private:
    const std::shared_ptr<CDRDisclosureConsentModel> m_model;
};
