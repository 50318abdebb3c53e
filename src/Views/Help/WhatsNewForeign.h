// Lets the what's-new screens make their paging, their actions and a link opener, and hold
// entries.
#pragma once

#include "ViewModels/Help/WhatsNewActions.h"
#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/Help/WhatsNewLinkOpener.h"
#include "ViewModels/Help/WhatsNewPages.h"

#include <QtQml/qqml.h>

struct WhatsNewActionsForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewActions)
    QML_NAMED_ELEMENT(WhatsNewActions)
};

struct WhatsNewLinkOpenerForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewLinkOpener)
    QML_NAMED_ELEMENT(WhatsNewLinkOpener)
};

struct WhatsNewPagesForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewPages)
    QML_NAMED_ELEMENT(WhatsNewPages)
};

struct WhatsNewEntryForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewEntry)
    QML_VALUE_TYPE(whatsNewEntry)
};
