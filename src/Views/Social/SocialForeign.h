// Lets the friend-group screens read their rules and forms, which live in C++.
#pragma once

#include "ViewModels/Components/ConsentDisclosureForm.h"
#include "ViewModels/Gamification/CreateFriendGroupForm.h"
#include "ViewModels/Gamification/FriendGroupConsentForm.h"
#include "ViewModels/Gamification/FriendGroupRules.h"
#include "ViewModels/Gamification/FriendGroupsSectionScreen.h"
#include "ViewModels/Gamification/JoinFriendGroupForm.h"

#include <QtQml/qqml.h>

// Registers the friend-group rules as a singleton and the forms and section screen as ordinary
// types. The rules wrapper has its own create(), which QML calls to get the instance, so two
// engines would hold two separate objects. That is harmless while the rules keep no state; a field
// added to them would not be shared between engines.
struct FriendGroupRulesForeign
{
    Q_GADGET
    QML_FOREIGN(FriendGroupRules)
    QML_NAMED_ELEMENT(FriendGroupRules)
    QML_SINGLETON

public:
    // Stateless: the engine owns its instance.
    static FriendGroupRules *create(QQmlEngine *, QJSEngine *) { return new FriendGroupRules; }
};

struct JoinFriendGroupFormForeign
{
    Q_GADGET
    QML_FOREIGN(JoinFriendGroupForm)
    QML_NAMED_ELEMENT(JoinFriendGroupForm)
};

struct CreateFriendGroupFormForeign
{
    Q_GADGET
    QML_FOREIGN(CreateFriendGroupForm)
    QML_NAMED_ELEMENT(CreateFriendGroupForm)
};

// Named so that a view can take a consent form as a property without creating one; the
// FriendGroupConsentForm below is the kind a view can declare itself.
struct ConsentDisclosureFormForeign
{
    Q_GADGET
    QML_FOREIGN(ConsentDisclosureForm)
    QML_NAMED_ELEMENT(ConsentDisclosureForm)
    QML_UNCREATABLE("Made as the form of a particular consent, such as FriendGroupConsentForm.")
};

struct FriendGroupConsentFormForeign
{
    Q_GADGET
    QML_FOREIGN(FriendGroupConsentForm)
    QML_NAMED_ELEMENT(FriendGroupConsentForm)
};

struct FriendGroupsSectionScreenForeign
{
    Q_GADGET
    QML_FOREIGN(FriendGroupsSectionScreen)
    QML_NAMED_ELEMENT(FriendGroupsSectionScreen)
};
