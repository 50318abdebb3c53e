/*
 * Gives a source its text from a table.
 */
#include "Networking/Requests/FeedbackSource.h"

#include <QStringView>

#include <array>

namespace {

// Indexed by the enum's value: settings is 1.
constexpr std::array<QStringView, 2> feedbackSourceRawValues {u"review_prompt", u"settings"};

} // namespace

QString FeedbackSource::rawValue() const
{
    return feedbackSourceRawValues[m_value].toString();
}
