/*
 * Sets up the main window and ties it to shared state: its background follows the Theme palette,
 * and its visibility is passed on to MacAppState.
 */
#include "Views/App/MainWindow.h"

#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Components/Theme.h"

#include <QtMath>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWindow *parent)
    : QQuickWindow(parent)
{
    setObjectName(u"main"_s);
    // The product's name, the same in every language.
    setTitle(u"Orvanta"_s);
    resize(1200, 820);
    setMinimumSize(minimumContentSize);
    // Applies the current palette at once, as the signal connected below reports only later
    // changes.
    followTheme();
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, &MainWindow::followTheme);
    connect(this, &QWindow::visibleChanged, this,
            [](bool visible) { MacAppState::shared()->setMainWindowOpen(visible); });
}

void MainWindow::setSheetHost(QQuickItem *host)
{
    if (m_sheetHost == host)
        return;
    m_sheetHost = host;
    Q_EMIT sheetHostChanged();
}

void MainWindow::setMenuBarHeight(qreal height)
{
    if (qFuzzyCompare(m_menuBarHeight, height))
        return;
    m_menuBarHeight = height;
    // The bar's height is added to the content's minimum, so a taller bar does not eat into it;
    // rounding up turns 22.5 into 23.
    setMinimumSize(minimumContentSize + QSize(0, qCeil(height)));
    Q_EMIT menuBarHeightChanged();
}

void MainWindow::followTheme()
{
    setColor(Theme::shared()->palette().surface);
}
