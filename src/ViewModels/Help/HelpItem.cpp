/*
 * Turns a help entry into its identifier and its translated label, and lists the entries on offer.
 */
#include "ViewModels/Help/HelpItem.h"

#include "Shared/AppLanguage.h"

#include <QStringView>

#include <array>

namespace {

// Indexed by the enum's value, so both orders must match: feedback is 2 and picks the third text.
constexpr std::array<QStringView, 4> helpItemRawValues {u"support", u"whatsNew", u"feedback",
                                                        u"ideaBoard"};

} // namespace

QList<HelpItem> HelpItem::visibleItems(bool ideaBoardAvailable)
{
    QList<HelpItem> items {support, whatsNew, feedback};
    if (ideaBoardAvailable)
        items << ideaBoard;
    return items;
}

QString HelpItem::rawValue() const
{
    return helpItemRawValues[m_value].toString();
}

QString HelpItem::title() const
{
    switch (m_value) {
    case support:
        return AppLanguage::localized("Orvanta Help");
    case whatsNew:
        return AppLanguage::localized("What's New");
    case feedback:
        return AppLanguage::localized("Send Feedback…");
    case ideaBoard:
        return AppLanguage::localized("Feature Ideas");
    }
    // Each enumerator returns above; one added without a case would arrive here, which is
    // undefined behaviour.
    Q_UNREACHABLE();
}
