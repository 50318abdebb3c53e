// A transaction's tags as one compact line: the first two named tags, a count of the others, and
// the one sentence a screen reader says for the line. Tags without a name are neither shown nor
// counted.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionTagRef.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct TransactionTagsLineTexts
{
    // A line shows at most this many names.
    static constexpr qsizetype shownNames = 2;

    // In the transaction's order.
    QStringList names;
    // The named tags left out.
    qsizetype moreCount = 0;
    // "+2"; empty when none is left out.
    QString moreText;
    // Empty when there is no name to show.
    QString accessibleText;

    static TransactionTagsLineTexts from(const std::optional<QList<TransactionTagRef>> &tags);
};

// The line's texts for the views, from the Transaction a row holds.
class TransactionTagsLineModel : public QObject
{
    Q_OBJECT
    // A Transaction as the models hand it over; anything else shows no tag.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY changed)

public:
    explicit TransactionTagsLineModel(QObject *parent = nullptr);

    QVariant transaction() const { return m_transaction; }
    void setTransaction(const QVariant &transaction);
    QStringList names() const { return m_texts.names; }
    QString moreText() const { return m_texts.moreText; }
    QString accessibleText() const { return m_texts.accessibleText; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QVariant m_transaction;
    TransactionTagsLineTexts m_texts;
};
