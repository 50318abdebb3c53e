// The reassurances shown beside the offer to connect a bank, in the chosen language: read-only
// access and the bank's own sign-in always; automatic updates and bank coverage in the full form
// only. The compact form sets its two rows a little further apart.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>

// A reassurance, keyed by its icon, which no two share.
struct BankConnectBenefit
{
    QString id;
    QString title;
    QString description;

    static std::array<ListRole<BankConnectBenefit>, 3> roles();
};

class BankConnectBenefitList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    // The rows in order, with the roles "icon", "title" and "description".
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    // The space between rows, in points.
    Q_PROPERTY(qreal spacing READ spacing NOTIFY compactChanged)

public:
    explicit BankConnectBenefitList(QObject *parent = nullptr);

    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    KeyedListModel<BankConnectBenefit> *rows() { return &m_rows; }
    qreal spacing() const { return m_compact ? 18 : 16; }

Q_SIGNALS:
    void compactChanged();

private:
    void updateRows();

    bool m_compact = false;
    KeyedListModel<BankConnectBenefit> m_rows;
};
