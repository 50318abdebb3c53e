// The layout environment every screen reads: where it stands (sheet depth, pushed or presented,
// side panel, detail pane, covered by a sheet), what stands beside it, how many card columns the
// enclosing column chose, and whether the window has been measured yet. Values set on an item
// apply to it and everything inside it, and anything not set is inherited from the nearest
// enclosing item; an object that is no item (a FlagSheet) stands where the item holding it does:
//
//     Item { WindowLayout.isSidePanel: true; ... Text { visible: !WindowLayout.isSidePanel } }
//
// Each value notifies its readers only when it changes for them.
#pragma once

#include "ViewModels/Window/PresentedSheets.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqml.h>

#include <optional>

class WindowLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WindowLayout is read and set as an attached property.")
    QML_ATTACHED(WindowLayout)
    // How many sheets enclose the item; 0 in a window.
    Q_PROPERTY(int sheetDepth READ sheetDepth WRITE setSheetDepth NOTIFY sheetDepthChanged)
    // A sheet of the window stands over the item, or waits to: more than enclose it.
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY isCoveredChanged)
    // The item stands in a screen that was pushed onto a navigation stack (any StackView) above
    // the stack's root, or presented as a sheet: the screen was brought over another and offers
    // a way back. Found by itself.
    Q_PROPERTY(bool isPresented READ isPresented NOTIFY isPresentedChanged)
    // Pushed onto a navigation stack above its root, here or around the item; a sheet's root
    // is presented but not pushed.
    Q_PROPERTY(bool isPushed READ isPushed NOTIFY isPushedChanged)
    // The sheet around the item has its close bar, which is then the way out of the sheet.
    Q_PROPERTY(bool sheetHasCloseBar READ sheetHasCloseBar WRITE setSheetHasCloseBar NOTIFY
                       sheetHasCloseBarChanged)
    // The inspector column at the window's right.
    Q_PROPERTY(bool isSidePanel READ isSidePanel WRITE setSidePanel NOTIFY isSidePanelChanged)
    // The navigation stack of a master-detail pane's detail.
    Q_PROPERTY(bool isDetailPane READ isDetailPane WRITE setDetailPane NOTIFY isDetailPaneChanged)
    // Whether cards paint their own surface; false in a master-detail pane's list, whose rows
    // share the list's surface and its selection highlight.
    Q_PROPERTY(bool drawsCardSurface READ drawsCardSurface WRITE setDrawsCardSurface NOTIFY
                       drawsCardSurfaceChanged)
    // The width a list beside this content takes.
    Q_PROPERTY(double listBesideDetail READ listBesideDetail WRITE setListBesideDetail NOTIFY
                       listBesideDetailChanged)
    // The side inset enclosing columns have applied.
    Q_PROPERTY(double columnInset READ columnInset WRITE setColumnInset NOTIFY columnInsetChanged)
    // The card columns of the enclosing centred column; 1 outside any.
    Q_PROPERTY(int cardColumns READ cardColumns WRITE setCardColumns NOTIFY cardColumnsChanged)
    // The largest sheet presented from here.
    Q_PROPERTY(QSizeF sheetLimit READ sheetLimit WRITE setSheetLimit NOTIFY sheetLimitChanged)
    // The window's count of stacked sheets; the main window's unless a window installs another.
    Q_PROPERTY(PresentedSheets *presentedSheets READ presentedSheets WRITE setPresentedSheets NOTIFY
                       presentedSheetsChanged)
    // Where the window's toolbar takes the bar of a screen pushed over the section, so that the
    // pushed screen's title and way back stand in the toolbar instead of a second bar under it;
    // set on the section's navigation stack, null elsewhere.
    Q_PROPERTY(
            QQuickItem *toolbarSlot READ toolbarSlot WRITE setToolbarSlot NOTIFY toolbarSlotChanged)
    // The window's width is known; until then screens lay out one column without insets.
    Q_PROPERTY(bool measured READ measured NOTIFY measuredChanged)
    // The transaction inspector's column stands beside the content at the window's right (not
    // over it).
    Q_PROPERTY(bool inspectorOpen READ inspectorOpen NOTIFY inspectorOpenChanged)
    // The width of the inspector where it stands over the content's right edge instead; 0 while
    // it stands beside the content or is closed.
    Q_PROPERTY(double inspectorOverContent READ inspectorOverContent NOTIFY inspectorOpenChanged)
    Q_PROPERTY(double readableWidth READ readableWidth CONSTANT)

public:
    explicit WindowLayout(QObject *attachee);
    ~WindowLayout() override;

    static WindowLayout *qmlAttachedProperties(QObject *attachee);

    int sheetDepth() const { return m_values.sheetDepth; }
    void setSheetDepth(int depth);
    bool isCovered() const { return m_isCovered; }
    bool isPresented() const { return m_values.isPushed || m_values.sheetDepth > 0; }
    bool isPushed() const { return m_values.isPushed; }
    bool sheetHasCloseBar() const { return m_values.sheetHasCloseBar; }
    void setSheetHasCloseBar(bool hasCloseBar);
    bool isSidePanel() const { return m_values.isSidePanel; }
    void setSidePanel(bool isSidePanel);
    bool isDetailPane() const { return m_values.isDetailPane; }
    void setDetailPane(bool isDetailPane);
    bool drawsCardSurface() const { return m_values.drawsCardSurface; }
    void setDrawsCardSurface(bool draws);
    double listBesideDetail() const { return m_values.listBesideDetail; }
    void setListBesideDetail(double width);
    double columnInset() const { return m_values.columnInset; }
    void setColumnInset(double inset);
    int cardColumns() const { return m_values.cardColumns; }
    void setCardColumns(int columns);
    QSizeF sheetLimit() const { return m_values.sheetLimit; }
    void setSheetLimit(QSizeF limit);
    PresentedSheets *presentedSheets() const { return m_values.presentedSheets; }
    void setPresentedSheets(PresentedSheets *sheets);
    QQuickItem *toolbarSlot() const { return m_values.toolbarSlot; }
    void setToolbarSlot(QQuickItem *slot);
    bool measured() const;
    bool inspectorOpen() const;
    double inspectorOverContent() const;
    double readableWidth() const;

Q_SIGNALS:
    void sheetDepthChanged();
    void isCoveredChanged();
    void isPresentedChanged();
    void isPushedChanged();
    void sheetHasCloseBarChanged();
    void isSidePanelChanged();
    void isDetailPaneChanged();
    void drawsCardSurfaceChanged();
    void listBesideDetailChanged();
    void columnInsetChanged();
    void cardColumnsChanged();
    void sheetLimitChanged();
    void presentedSheetsChanged();
    void toolbarSlotChanged();
    void measuredChanged();
    void inspectorOpenChanged();

private Q_SLOTS:
    // The item's place on the navigation stack it stands on changed.
    void refreshStackPlace();

private:
    struct Values
    {
        int sheetDepth = 0;
        // Pushed above a stack's root, here or around the item.
        bool isPushed = false;
        bool sheetHasCloseBar = false;
        bool isSidePanel = false;
        bool isDetailPane = false;
        bool drawsCardSurface = true;
        double listBesideDetail = 0;
        double columnInset = 0;
        int cardColumns = 1;
        QSizeF sheetLimit;
        PresentedSheets *presentedSheets = nullptr;
        QQuickItem *toolbarSlot = nullptr;
    };
    // What this item sets for itself and its contents.
    struct Overrides
    {
        std::optional<int> sheetDepth;
        std::optional<bool> sheetHasCloseBar;
        std::optional<bool> isSidePanel;
        std::optional<bool> isDetailPane;
        std::optional<bool> drawsCardSurface;
        std::optional<double> listBesideDetail;
        std::optional<double> columnInset;
        std::optional<int> cardColumns;
        std::optional<QSizeF> sheetLimit;
        std::optional<PresentedSheets *> presentedSheets;
        std::optional<QQuickItem *> toolbarSlot;
    };

    static Values defaults();
    template<typename T> void override(std::optional<T> Overrides::*field, const T &value);
    void inheritFrom(QQuickItem *item);
    void inheritFromParentItem();
    void followSheets(PresentedSheets *old);
    void refreshCovered();
    void followStackPlace();
    void refresh();

    QQuickItem *m_item = nullptr;
    // What the navigation stack the item stands on attaches to it (its StackView.index); null
    // when the item's parent is no StackView.
    QPointer<QObject> m_stackPlace;
    bool m_pushedHere = false;
    QPointer<WindowLayout> m_inherited;
    QList<QPointer<WindowLayout>> m_inheritors;
    Overrides m_overrides;
    Values m_values;
    bool m_isCovered = false;
};
