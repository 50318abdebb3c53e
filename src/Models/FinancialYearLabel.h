// The label of a financial year from its first and last days: the bare year when both fall in
// one calendar year ("2024"), else "FY 2023–2024" in the chosen language, with an en dash.
#pragma once

#include <QString>

QString financialYearLabel(const QString &fyStart, const QString &fyEnd);
