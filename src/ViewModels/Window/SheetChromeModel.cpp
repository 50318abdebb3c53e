/*
 * Ties one sheet's life to its window's PresentedSheets and derives its size and its place in the
 * stack. Presenting asks for a turn, and only when that turn comes does the sheet count towards
 * the depth; disappearing undoes whichever stage was reached. Depth changes and close requests
 * come back as signals, which the model turns into its own notifications or a request to dismiss.
 */
#include "ViewModels/Window/SheetChromeModel.h"

#include "Shared/AppTranslator.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SheetSizing.h"

#include <utility>

SheetChromeModel::SheetChromeModel(QObject *parent)
    : QObject(parent)
    , m_limit(SheetSizing::defaultLimit)
{
    // The close title is localised, so a language change must announce it again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SheetChromeModel::closeChanged);
    connect(this, &SheetChromeModel::isTopmostChanged, this,
            &SheetChromeModel::closesOnEscapeChanged);
    connect(this, &SheetChromeModel::closeChanged, this, &SheetChromeModel::closesOnEscapeChanged);
    // Being topmost depends on having appeared, and the connection above carries the change on to
    // closesOnEscape.
    connect(this, &SheetChromeModel::isShownChanged, this, &SheetChromeModel::isTopmostChanged);
}

SheetChromeModel::~SheetChromeModel()
{
    // A sheet destroyed while up or waiting must still give back its depth or its place in the
    // queue.
    disappear();
}

void SheetChromeModel::present()
{
    // Without the waiting check, a second call would queue the sheet twice and show it twice.
    if (m_sheets && !m_appeared && !m_sheets->isWaiting(this))
        m_sheets->awaitTurn(this, m_presenterDepth, [this] { appear(); });
}

void SheetChromeModel::appear()
{
    // Set before the depth rises, because depthChanged makes observers read isTopmost(), which
    // needs it.
    m_appeared = true;
    m_sheets->sheetDidAppear();
    Q_EMIT isShownChanged();
}

void SheetChromeModel::disappear()
{
    if (!m_sheets)
        return;
    // A sheet still waiting leaves the queue here and returns below, as it never raised the depth.
    m_sheets->withdraw(this);
    // Cleared in the same step as it is tested, so that a repeated call lowers the depth only
    // once.
    if (!std::exchange(m_appeared, false))
        return;
    m_sheets->sheetDidDisappear();
    Q_EMIT isShownChanged();
}

void SheetChromeModel::setSheets(PresentedSheets *sheets)
{
    if (sheets == m_sheets)
        return;
    if (m_sheets)
        disconnect(m_sheets, nullptr, this, nullptr);
    m_sheets = sheets;
    if (m_sheets) {
        connect(m_sheets, &PresentedSheets::depthChanged, this,
                &SheetChromeModel::isTopmostChanged);
        connect(m_sheets, &PresentedSheets::closeRequestsChanged, this,
                &SheetChromeModel::answerCloseRequest);
    }
    Q_EMIT sheetsChanged();
    Q_EMIT isTopmostChanged();
}

void SheetChromeModel::setPresenterDepth(int depth)
{
    if (depth == m_presenterDepth)
        return;
    m_presenterDepth = depth;
    Q_EMIT presenterDepthChanged();
    Q_EMIT isTopmostChanged();
}

void SheetChromeModel::setWindowHeight(double height)
{
    if (height == m_windowHeight)
        return;
    m_windowHeight = height;
    Q_EMIT sizeChanged();
}

void SheetChromeModel::setLimit(QSizeF limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    Q_EMIT sizeChanged();
}

void SheetChromeModel::setBarHeight(double height)
{
    if (height == m_barHeight)
        return;
    m_barHeight = height;
    Q_EMIT sizeChanged();
}

QString SheetChromeModel::closeTitle() const
{
    return SheetClose::text(m_close.title());
}

QSizeF SheetChromeModel::size() const
{
    // The bar stands under the content, so a sheet that has one needs its height too, as every
    // sheet needs the margin over its content.
    std::optional<double> contentHeight = m_fittedHeight;
    // Content of 400 with a top inset of 20 and a bar of 50 asks for 470; without a fitted height,
    // none is passed on.
    if (contentHeight)
        *contentHeight += topInset() + (hasCloseBar() ? m_barHeight : 0);
    return SheetSizing::sheetFittedSize(contentHeight, m_windowHeight, m_limit);
}

bool SheetChromeModel::isTopmost() const
{
    // A sheet presented from depth 1 is topmost while the depth is 2; another over it makes 3, and
    // it no longer is.
    return m_appeared && m_sheets && m_presenterDepth + 1 == m_sheets->depth();
}

void SheetChromeModel::setDeclarations(const SheetClose &close, std::optional<double> fittedHeight)
{
    if (close != m_close) {
        m_close = close;
        Q_EMIT closeChanged();
        // The bar may have come or gone with the new declaration, which changes the height size()
        // adds.
        Q_EMIT sizeChanged();
    }
    if (fittedHeight != m_fittedHeight) {
        m_fittedHeight = fittedHeight;
        Q_EMIT sizeChanged();
    }
}

void SheetChromeModel::setEscapeTakenInside(bool taken)
{
    if (taken == m_escapeTakenInside)
        return;
    m_escapeTakenInside = taken;
    Q_EMIT closesOnEscapeChanged();
}

void SheetChromeModel::answerCloseRequest()
{
    // The request reaches each connected sheet, so all but the topmost must ignore it; one without
    // a close bar does not answer either.
    if (isTopmost() && hasCloseBar())
        Q_EMIT dismissRequested();
}
