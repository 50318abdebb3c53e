// Whether a text item draws its text as written: every character of it, markup included, laid out
// in the item's font. Text that were read as markup would lose its tags ("<b>x</b>" would draw a
// single bold "x"), so the item's laid-out width tells.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

namespace TestSupport {

inline testing::AssertionResult shownAsWritten(const QObject *item, const QString &written)
{
    if (!item)
        return testing::AssertionFailure() << "there is no text item";
    const QString text = item->property("text").toString();
    if (text != written)
        return testing::AssertionFailure() << "the item holds \"" << text.toStdString() << '"';
    const double drawn = item->property("contentWidth").toDouble();
    const double asWritten
            = QFontMetricsF(item->property("font").value<QFont>()).horizontalAdvance(written);
    if (std::abs(drawn - asWritten) > 1.0)
        return testing::AssertionFailure()
                << "\"" << written.toStdString() << "\" is drawn " << drawn
                << " wide where its characters take " << asWritten << ": it was read as markup";
    return testing::AssertionSuccess();
}

} // namespace TestSupport
