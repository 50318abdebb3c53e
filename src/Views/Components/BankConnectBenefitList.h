// The reassurances shown beside the offer to connect a bank, in the chosen language: read-only
// access and the bank's own sign-in always; automatic updates and bank coverage in the full form
// only. The compact form sets its two rows a little further apart.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BankConnectBenefitList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    // One map per row, in order, with the texts "icon", "title" and "description".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The space between rows, in points.
    Q_PROPERTY(qreal spacing READ spacing NOTIFY compactChanged)

public:
    explicit BankConnectBenefitList(QObject *parent = nullptr);

    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    QVariantList rows() const;
    qreal spacing() const { return m_compact ? 18 : 16; }

Q_SIGNALS:
    void compactChanged();
    void rowsChanged();

private:
    bool m_compact = false;
};
