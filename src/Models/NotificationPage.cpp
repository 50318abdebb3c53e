/*
 * Reads the page's items first and the service's total after them.
 */
#include "Models/NotificationPage.h"

#include "Platform/Decoder.h"

NotificationPage NotificationPage::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<NotificationItem>>("results"), decoder.decode<int>("count")};
}
