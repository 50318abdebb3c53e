/*
 * Looks up a sheet's text by its enum value, so both orders must match.
 */
#include "ViewModels/Help/HelpSheet.h"

#include <QStringView>

#include <array>

namespace {

constexpr std::array<QStringView, 2> helpSheetRawValues {u"whatsNew", u"feedback"};

} // namespace

QString HelpSheet::rawValue() const
{
    return helpSheetRawValues[m_value].toString();
}
