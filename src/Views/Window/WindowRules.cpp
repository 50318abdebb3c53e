/*
 * Answers questions about panes, pushed bars, tiles and keyboard focus, mostly by handing the
 * arguments unchanged to the classes that hold the rules, so a rule is changed there and not here.
 * Only standsOver decides by itself, from where two items stand in the item tree.
 */
#include "Views/Window/WindowRules.h"

#include "Shared/AppTranslator.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "ViewModels/Window/MasterDetailPane.h"
#include "ViewModels/Window/PushedBar.h"
#include "ViewModels/Window/RetryHint.h"
#include "ViewModels/Window/TileColumns.h"
#include "Views/Window/WindowLayer.h"

#include <QQuickItem>

namespace {

// Count, width and spacing all choose their rule here, so that for the same flag they agree with
// each other.
const TileColumns &tileColumns(bool adaptive)
{
    return adaptive ? TileColumns::adaptive() : TileColumns::two();
}

// The innermost layer of the window that `item` stands in; null for an item of a window's
// content that stands in no layer.
const QQuickItem *layerOf(const QQuickItem *item)
{
    // The walk starts at the item itself, so a layer counts as standing in itself.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (qobject_cast<const WindowLayer *>(at))
            return at;
    }
    return nullptr;
}

} // namespace

WindowRules::WindowRules(QObject *parent)
    : QObject(parent)
{
    // The hint's readers are told to fetch it again when the language changes.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &WindowRules::retryHintChanged);
}

int WindowRules::selectedIndex(const QVariantList &ids, const QVariant &selectedID) const
{
    // No selected index becomes -1.
    return static_cast<int>(MasterDetailPane::selectedIndex(ids, selectedID).value_or(-1));
}

double WindowRules::listWidth(bool inspectorOpen, double paneWidth, double coveredWidth) const
{
    return MasterDetailPane::listWidth(inspectorOpen, paneWidth, coveredWidth);
}

double WindowRules::listBesideDetail(bool inspectorOpen, double paneWidth,
                                     double coveredWidth) const
{
    return MasterDetailPane::listBesideDetail(inspectorOpen, paneWidth, coveredWidth);
}

bool WindowRules::backShown(bool showsBack, bool isPushed, bool inSheetWithoutCloseBar,
                            bool isSidePanel) const
{
    return PushedBar::backShown(showsBack, isPushed, inSheetWithoutCloseBar, isSidePanel);
}

bool WindowRules::showsTitle(bool isDetailPane, bool backShown) const
{
    return PushedBar::showsTitle(isDetailPane, backShown);
}

bool WindowRules::takesBackKeys(bool backShown, bool isShown, int sheetDepth,
                                int windowSheets) const
{
    return PushedBar::takesBackKeys(backShown, isShown, sheetDepth, windowSheets);
}

int WindowRules::tileColumnCount(bool adaptive, double rowWidth) const
{
    return tileColumns(adaptive).count(rowWidth);
}

double WindowRules::tileWidth(bool adaptive, double rowWidth) const
{
    return tileColumns(adaptive).tileWidth(rowWidth);
}

double WindowRules::tileSpacing(bool adaptive) const
{
    return tileColumns(adaptive).spacing();
}

QString WindowRules::retryHint() const
{
    // The leading colons pick the free function; without them the method would call itself.
    return ::retryHint();
}

bool WindowRules::standsOver(QQuickItem *item, QQuickItem *under) const
{
    // Layers are compared for identity, not for order: two items in one layer, or both in none,
    // give false, while one in a layer and one outside give true. An item in a pop-up counts as
    // over even within the same layer, and a null item on either side gives false.
    return item && under && (KeyboardFocus::isInPopup(item) || layerOf(item) != layerOf(under));
}
