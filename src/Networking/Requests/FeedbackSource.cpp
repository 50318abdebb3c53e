#include "Networking/Requests/FeedbackSource.h"

#include <QStringView>

#include <array>

namespace {

constexpr std::array<QStringView, 2> rawValues {u"review_prompt", u"settings"};

} // namespace

QString FeedbackSource::rawValue() const
{
    return rawValues[m_value].toString();
}
