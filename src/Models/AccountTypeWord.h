// The word a screen shows for an account's type ("credit_card"), in the chosen language.
#pragma once

#include <QString>
#include <QStringView>

// The word of "transaction", "savings", "credit_card", "loan", "mortgage", "term_deposit",
// "investment" or "offset", in any letter case; "Account" for a type the application has no
// word for (the service added a new one), since the service's key is no text for the user in
// any language.
QString accountTypeWord(QStringView type);
