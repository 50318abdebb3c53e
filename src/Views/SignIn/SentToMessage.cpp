#include "SentToMessage.h"

using namespace Qt::StringLiterals;

SentToMessage::SentToMessage(QObject *parent)
    : QObject(parent)
{ }

QString SentToMessage::markup(const QString &sentence, const QString &destination,
                              const QColor &accent)
{
    const QString address = u"<span style=\"color:"_s + accent.name(QColor::HexRgb)
            + u"; font-weight:500\">"_s + destination.toHtmlEscaped() + u"</span>"_s;
    // Filled after escaping, and arg() never reads what it puts in: a "%2" or a "<" in the
    // address stays as it is.
    return u"<span style=\"white-space:pre-wrap\">"_s + sentence.toHtmlEscaped().arg(address)
            + u"</span>"_s;
}
