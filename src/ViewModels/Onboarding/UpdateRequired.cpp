/*
 * Keeps no copy of the verdict: message() and update() read the shared store at each call. A
 * changed verdict or a changed language raises textsChanged, the one signal both text properties
 * share, so that bindings read them again.
 */
#include "ViewModels/Onboarding/UpdateRequired.h"

#include "Services/AppUpdateStore.h"
#include "Services/Updater.h"
#include "Shared/AppTranslator.h"

UpdateRequired::UpdateRequired(QObject *parent)
    : QObject(parent)
{
    connect(AppUpdateStore::shared().get(), &AppUpdateStore::requiredChanged, this,
            &UpdateRequired::textsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &UpdateRequired::textsChanged);
}

QString UpdateRequired::message() const
{
    const auto &verdict = AppUpdateStore::shared()->required();
    return verdict ? verdict->requiredUpdateMessage() : AppVersionVerdict::unsupportedMessage();
}

QString UpdateRequired::updateHint() const
{
    return updateActionHint();
}

void UpdateRequired::update()
{
    if (const auto &verdict = AppUpdateStore::shared()->required())
        startAppUpdate(*verdict);
}
