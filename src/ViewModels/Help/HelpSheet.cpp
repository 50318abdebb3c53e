#include "ViewModels/Help/HelpSheet.h"

#include <QStringView>

#include <array>

namespace {

constexpr std::array<QStringView, 2> rawValues {u"whatsNew", u"feedback"};

} // namespace

QString HelpSheet::rawValue() const
{
    return rawValues[m_value].toString();
}
