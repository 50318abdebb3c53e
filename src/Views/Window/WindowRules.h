// The window's layout rules that QML views call with values of their own: the master-detail
// pane's selection and widths, the pushed bar's title, back button and back keys, the tile
// grids' columns, the retry hint, and what stands over what.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

class QQuickItem;

class WindowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Changes with the language choice, so that bindings to retryHint() are evaluated again.
    Q_PROPERTY(QString retryHint READ retryHint NOTIFY retryHintChanged)

public:
    explicit WindowRules(QObject *parent = nullptr);

    // -1 when there are no items.
    Q_INVOKABLE int selectedIndex(const QVariantList &ids, const QVariant &selectedID) const;
    Q_INVOKABLE double listWidth(bool inspectorOpen, double paneWidth, double coveredWidth) const;
    Q_INVOKABLE double listBesideDetail(bool inspectorOpen, double paneWidth,
                                        double coveredWidth) const;
    Q_INVOKABLE bool backShown(bool showsBack, bool isPushed, bool inSheetWithoutCloseBar,
                               bool isSidePanel) const;
    Q_INVOKABLE bool showsTitle(bool isDetailPane, bool backShown) const;
    Q_INVOKABLE bool takesBackKeys(bool backShown, bool isShown, int sheetDepth,
                                   int windowSheets) const;
    // `adaptive` picks the adaptive tile columns, else the two flexible ones.
    Q_INVOKABLE int tileColumnCount(bool adaptive, double rowWidth) const;
    Q_INVOKABLE double tileWidth(bool adaptive, double rowWidth) const;
    Q_INVOKABLE double tileSpacing(bool adaptive) const;
    // Whether `item` stands over `under`: in a pop-up (a menu, a list) or in another layer of
    // the window than `under` (a sheet, also while it leaves). The keyboard that goes there is
    // lent, and comes back when it closes.
    Q_INVOKABLE bool standsOver(QQuickItem *item, QQuickItem *under) const;

    QString retryHint() const;

Q_SIGNALS:
    void retryHintChanged();
};
