// A transaction's tags as one compact line: the first two named tags, a count of the others, and
// the one sentence a screen reader says for the line. Tags without a name are neither shown nor
// counted. A line with less room than its chips take shows only the chips that stand whole and
// counts the rest, so a name is never cut to its first word; a lone first chip still shows, cut.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionTagRef.h"

#include <QFont>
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

    // The same line showing only its first `shown` names (at most those it has), the others
    // counted; the spoken sentence stays the whole line's.
    TransactionTagsLineTexts showingFirst(qsizetype shown) const;

    friend bool operator==(const TransactionTagsLineTexts &, const TransactionTagsLineTexts &)
            = default;
};

// How a line draws its chips: each as wide as its name in `font` and `chipPadding` more, with
// `spacing` between the chips and before the count.
struct TransactionTagsLineMetrics
{
    QFont font;
    double chipPadding = 0;
    double spacing = 0;

    // How many of the line's chips stand whole in `room` beside the count of the others; at
    // least one.
    qsizetype chipsThatFit(const TransactionTagsLineTexts &line, double room) const;
};

// The line's texts for the views, from the Transaction a row holds. The texts notify only when
// they change: a table cell given another row is given its transaction, most often with no tag,
// and a line whose texts stay lays nothing out again.
class TransactionTagsLineModel : public QObject
{
    Q_OBJECT
    // A Transaction as the models hand it over; anything else shows no tag.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY changed)
    // The width the line may take, and how it draws its chips; a line without a limit shows
    // every chip it has.
    Q_PROPERTY(double room READ room WRITE setRoom NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(double chipPadding READ chipPadding WRITE setChipPadding NOTIFY changed)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY textsChanged)
    Q_PROPERTY(QString moreText READ moreText NOTIFY textsChanged)
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY textsChanged)

public:
    explicit TransactionTagsLineModel(QObject *parent = nullptr);

    QVariant transaction() const { return m_transaction; }
    void setTransaction(const QVariant &transaction);
    double room() const { return m_room; }
    void setRoom(double room);
    QFont font() const { return m_metrics.font; }
    void setFont(const QFont &font);
    double chipPadding() const { return m_metrics.chipPadding; }
    void setChipPadding(double padding);
    double spacing() const { return m_metrics.spacing; }
    void setSpacing(double spacing);
    QStringList names() const { return m_shown.names; }
    QString moreText() const { return m_shown.moreText; }
    QString accessibleText() const { return m_shown.accessibleText; }

Q_SIGNALS:
    // An input was written.
    void changed();
    void textsChanged();

private:
    void rebuild();
    void fit();

    QVariant m_transaction;
    double m_room = qInf();
    TransactionTagsLineMetrics m_metrics;
    TransactionTagsLineTexts m_texts;
    TransactionTagsLineTexts m_shown;
};
