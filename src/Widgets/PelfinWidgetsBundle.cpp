/*
 * Lists the bundle's widgets as descriptors, each tying a kind and its texts to a provider, a
 * function that makes face data and the QML view that draws it. Every call makes new providers
 * over the environment it is given, so a changed clock has to be in that environment beforehand.
 */
#include "Widgets/PelfinWidgetsBundle.h"

#include "Widgets/SystemTexts.h"
#include "Widgets/WidgetTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The name has to match a QML file in the resources: "BillsWidgetView" gives
// qrc:/PelfinWidgets/BillsWidgetView.qml.
QUrl viewOf(const QString &name)
{
    return QUrl(u"qrc:/PelfinWidgets/"_s + name + u".qml"_s);
}

} // namespace

QList<WidgetDescriptor> PelfinWidgetsBundle::widgets(const WidgetEnvironment &environment) const
{
    // The fields are filled by position, so their order has to follow WidgetDescriptor. The kind
    // is what --render compares with, letter for letter. QT_TRANSLATE_NOOP only marks a text for
    // extraction and passes it on untranslated.
    return {
            {
                    u"SafeToSpendWidget"_s,
                    WidgetTexts::safeToSpendWidgetTitle(),
                    SystemTexts::inChosenLanguage(
                            QT_TRANSLATE_NOOP("WidgetSystemTexts",
                                              "What you can spend each day until your next pay.")),
                    {WidgetFamily::systemSmall},
                    false,
                    std::make_shared<SafeToSpendProvider>(environment),
                    &WidgetFaces::safeToSpend,
                    viewOf(u"SafeToSpendWidgetView"_s),
            },
            {
                    u"BudgetsWidget"_s,
                    WidgetTexts::budgetsWidgetTitle(),
                    SystemTexts::inChosenLanguage(QT_TRANSLATE_NOOP(
                            "WidgetSystemTexts", "How your budgets are going this period.")),
                    WidgetFamilies::systemFamilies(),
                    true,
                    std::make_shared<BudgetsProvider>(environment),
                    &WidgetFaces::budgets,
                    viewOf(u"BudgetsWidgetView"_s),
            },
            {
                    u"BillsWidget"_s,
                    WidgetTexts::billsWidgetTitle(),
                    SystemTexts::inChosenLanguage(QT_TRANSLATE_NOOP(
                            "WidgetSystemTexts", "The bills you have confirmed, soonest first.")),
                    WidgetFamilies::systemFamilies(),
                    false,
                    std::make_shared<BillsProvider>(environment),
                    &WidgetFaces::bills,
                    viewOf(u"BillsWidgetView"_s),
            },
    };
}
