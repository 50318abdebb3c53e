#include "ViewModels/SignIn/PasswordResetScreens.h"

#include "ViewModels/SignIn/SignInFlow.h"

using namespace Qt::StringLiterals;

PasswordResetScreens::PasswordResetScreens(QObject *parent)
    : QObject(parent)
{ }

PasswordResetScreen *PasswordResetScreens::passwordReset(QObject *authViewModel, QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new PasswordResetScreen(model, owner) : nullptr;
}

NewPasswordScreen *PasswordResetScreens::newPassword(QObject *authViewModel, const QString &code,
                                                     QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new NewPasswordScreen(model, code, owner) : nullptr;
}

QString PasswordResetScreens::linkSentMessage(const QString &lead, const QString &email,
                                              const QString &tail, const QColor &accent)
{
    // Spaces are kept as typed: an address with spaces around it is shown with them.
    return u"<span style=\"white-space:pre-wrap\">"_s + lead.toHtmlEscaped()
            + u"<span style=\"color:"_s + accent.name(QColor::HexRgb) + u"; font-weight:500\">"_s
            + email.toHtmlEscaped() + u"</span>"_s + tail.toHtmlEscaped() + u"</span>"_s;
}
