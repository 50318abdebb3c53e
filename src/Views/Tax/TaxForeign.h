// Lets the tax screens make their screen objects and the pay form.
#pragma once

#include "ViewModels/Tax/TaxPayForm.h"
#include "ViewModels/Tax/TaxPaysScreen.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Tax/TaxTimeScreen.h"
#include "ViewModels/Tax/TaxWorldwideScreen.h"

#include <QtQml/qqml.h>

// Ties the tax classes to QML names through empty wrappers, leaving the classes' own headers
// alone. None is marked uncreatable, so each view declares its own object, and two views that
// declare the same type get separate instances.
struct TaxTimeScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TaxTimeScreen)
    QML_NAMED_ELEMENT(TaxTimeScreen)
};

struct TaxWorldwideScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TaxWorldwideScreen)
    QML_NAMED_ELEMENT(TaxWorldwideScreen)
};

struct TaxPaysScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TaxPaysScreen)
    QML_NAMED_ELEMENT(TaxPaysScreen)
};

struct TaxPayFormForeign
{
    Q_GADGET
    QML_FOREIGN(TaxPayForm)
    QML_NAMED_ELEMENT(TaxPayForm)
};

struct TaxPickScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TaxPickScreen)
    QML_NAMED_ELEMENT(TaxPickScreen)
};
