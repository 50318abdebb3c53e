// The word a screen shows for one of the account types the service knows ("credit_card"), in
// the chosen language.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The word of "transaction", "savings", "credit_card", "loan" or "mortgage", in any letter case;
// none for another type, which each screen words its own way.
std::optional<QString> accountTypeWord(QStringView type);
