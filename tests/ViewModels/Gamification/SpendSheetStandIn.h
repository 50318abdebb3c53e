// The spend sheet as a view presents it, for the tests of a screen that offers spends of coins:
// it stands from the screen's request until its model asks it to close, and then tells the
// screen that it has gone.
#pragma once

#include "ViewModels/Components/SpendConfirmation.h"

#include <QObject>
#include <QPointer>

template<typename Screen> class SpendSheetStandIn
{
public:
    explicit SpendSheetStandIn(Screen &screen)
    {
        QObject::connect(&screen, &Screen::spendConfirmationRequested, &screen,
                         [this, &screen](SpendConfirmation *model) {
                             ++m_asked;
                             m_model = model;
                             QObject::connect(model, &SpendConfirmation::closeRequested, &screen,
                                              [this, &screen, model] {
                                                  if (m_model != model)
                                                      return;
                                                  m_model = nullptr;
                                                  screen.confirmationClosed();
                                              });
                         });
    }

    // The model of the sheet that stands; null while none does.
    SpendConfirmation *model() const { return m_model; }
    // How many sheets the screen asked for.
    int asked() const { return m_asked; }

private:
    QPointer<SpendConfirmation> m_model;
    int m_asked = 0;
};
