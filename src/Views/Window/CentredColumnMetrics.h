// The layout a centred column takes, for CentredColumn.qml: it reads the window's settled width
// and which of the sidebar and the inspector stand beside the detail from SidebarState, and
// where the column stands from the properties the QML binds to its layout environment.
#pragma once

#include "ViewModels/Window/CentredColumn.h"

#include <QObject>
#include <QtQml/qqml.h>

// Lets QML name the ways a screen uses the width (ScreenColumns.Cards, ...).
// The enumerations come as an extension of a namespace of our own: the QML tools read a foreign
// class as a value type, whose enumerations they do not find by the type's name.
namespace CentredColumnForeign {
Q_NAMESPACE
QML_NAMESPACE_EXTENDED(CentredColumn)
QML_NAMED_ELEMENT(ScreenColumns)
} // namespace CentredColumnForeign

class CentredColumnMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
            CentredColumn::ScreenColumns columns READ columns WRITE setColumns NOTIFY layoutChanged)
    // 0: no form; the content takes the columns' widths.
    Q_PROPERTY(double formWidth READ formWidth WRITE setFormWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool isSidePanel READ isSidePanel WRITE setSidePanel NOTIFY layoutChanged)
    Q_PROPERTY(int sheetDepth READ sheetDepth WRITE setSheetDepth NOTIFY layoutChanged)
    Q_PROPERTY(double listBesideDetail READ listBesideDetail WRITE setListBesideDetail NOTIFY
                       layoutChanged)
    Q_PROPERTY(double outerInset READ outerInset WRITE setOuterInset NOTIFY layoutChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY layoutChanged)
    // Infinite when the content is not capped.
    Q_PROPERTY(double maximumWidth READ maximumWidth NOTIFY layoutChanged)
    Q_PROPERTY(double inset READ inset NOTIFY layoutChanged)
    Q_PROPERTY(bool centresWithoutInset READ centresWithoutInset NOTIFY layoutChanged)

public:
    explicit CentredColumnMetrics(QObject *parent = nullptr);

    CentredColumn::ScreenColumns columns() const { return m_context.columns; }
    void setColumns(CentredColumn::ScreenColumns columns);
    double formWidth() const { return m_context.formWidth.value_or(0); }
    void setFormWidth(double width);
    bool isSidePanel() const { return m_context.isSidePanel; }
    void setSidePanel(bool isSidePanel);
    int sheetDepth() const { return m_context.sheetDepth; }
    void setSheetDepth(int depth);
    double listBesideDetail() const { return m_context.listBesideDetail; }
    void setListBesideDetail(double width);
    double outerInset() const { return m_context.outerInset; }
    void setOuterInset(double inset);

    int columnCount() const { return m_layout.columnCount; }
    double maximumWidth() const;
    double inset() const { return m_layout.inset; }
    bool centresWithoutInset() const { return m_layout.centresWithoutInset; }

Q_SIGNALS:
    void layoutChanged();

private:
    template<typename T> void setInput(T CentredColumn::Context::*field, const T &value);
    void update();

    CentredColumn::Context m_context;
    CentredColumn::Layout m_layout;
};
