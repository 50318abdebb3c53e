// The fixture of the sign-in screens' tests: the flow's view model over the in-process fake
// service, a recording router installed as the application's, browser sessions that wait for the
// test, and passkey buttons whose security key is a fake the test controls.
#pragma once

#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "Services/SignInOverFake.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/FakeWebAuthenticationSession.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ServiceComposition.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/PasskeySignIn.h"
#include "ViewModels/SignIn/PasskeySignInViewModel.h"
#include "Views/ViewTest.h"

#include <QList>
#include <QQuickItem>
#include <QUrlQuery>
#include <QVariant>

#include <memory>

class SignInViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_over = std::make_unique<SignInOverFake>();
        m_passkeys = std::make_unique<ServiceOverFake<PasskeyService>>();
        m_model = AuthViewModel::create({.service = m_over->service});
        ScreenWiring<WebSignInSession>::install([this] {
            auto session = std::make_unique<TestSupport::FakeWebAuthenticationSession>();
            m_webSessions.append(session.get());
            return WebSignInSession::Dependencies {std::move(session)};
        });
        ScreenWiring<PasskeySignIn>::install([this] {
            return PasskeySignIn::Dependencies {[this](std::shared_ptr<SecurityKeyPrompt> prompt) {
                m_prompt = prompt;
                // Owned by the fixture's fake, which outlives every button.
                const std::shared_ptr<PasskeyService> service {std::shared_ptr<PasskeyService>(),
                                                               &m_passkeys->service()};
                return PasskeySignIn::Parts {PasskeySignInViewModel::create({
                                                     .service = service,
                                                     .ceremony = m_ceremony,
                                                     .recordDevicePasskey = [](const QString &) {},
                                                     .signIn =
                                                             [this](const LoginResponse &session) {
                                                                 m_router.startSession(
                                                                         session.accessToken,
                                                                         session.refreshToken);
                                                             },
                                             }),
                                             [this] {
                                                 ++m_ceremonyCancels;
                                             }};
            }};
        });
    }

    void TearDown() override
    {
        // The screen goes first: its buttons end their attempts with the fakes still here.
        m_view.clear();
        ViewTest::TearDown();
    }

    // A screen as the flow shows it: filling its window.
    QQuickItem *loadScreen(const QString &type, QSize size)
    {
        QQuickItem *view = m_view.load(type, withModel(), size);
        if (view) {
            view->setSize(size);
            m_view.settle();
        }
        return view;
    }

    QVariantMap withModel() const
    {
        return {{QStringLiteral("authViewModel"), QVariant::fromValue<QObject *>(m_model.get())}};
    }

    // The state the waiting browser attempt sent to the page.
    QString sentState() const
    {
        return QUrlQuery(m_webSessions.back()->starts.back().page)
                .queryItemValue(QStringLiteral("state"));
    }

    TestSupport::RecordingAppRouting m_router;
    std::unique_ptr<SignInOverFake> m_over;
    std::unique_ptr<ServiceOverFake<PasskeyService>> m_passkeys;
    std::shared_ptr<AuthViewModel> m_model;
    QList<TestSupport::FakeWebAuthenticationSession *> m_webSessions;
    const std::shared_ptr<TestSupport::FakePasskeyCeremony> m_ceremony
            = std::make_shared<TestSupport::FakePasskeyCeremony>();
    std::shared_ptr<SecurityKeyPrompt> m_prompt;
    int m_ceremonyCancels = 0;
};

// The whole flow as the application shows it: the real router and the flow host over the fake
// service, with the client of the application talking to it.
class SignInFlowViewTest : public SignInViewTest
{
protected:
    void SetUp() override
    {
        SignInViewTest::SetUp();
        APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                      QStringLiteral("refresh")),
                []() -> QCoro::Task<> { co_return; },
                QUrl(QString::fromStdString(m_over->fake.baseUrl()))}));
        TestSupport::composeOverClient();
        AppRouter::Dependencies routing;
        routing.tokens = m_over->tokens;
        routing.defaults = UserDefaults::standard();
        m_appRouter = std::make_shared<AppRouter>(std::move(routing));
        AppRouter::setShared(m_appRouter);
    }

    void TearDown() override
    {
        m_view.clear();
        m_appRouter.reset();
        SignInViewTest::TearDown();
    }

    bool loadFlow(QSize size)
    {
        return m_view.loadSource("import QtQuick\nimport Pelfin\n"
                                 "AuthFlowView { anchors.fill: parent }\n",
                                 {}, size);
    }

    // Whether the flow's stack has come to rest with the named screen on top.
    bool showsOnTop(const QString &name)
    {
        return TestSupport::runUntil([&] {
            const QQuickItem *stack = m_view.find(QStringLiteral("auth-stack"));
            const auto *top
                    = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
            return top && !stack->property("busy").toBool() && top->objectName() == name;
        });
    }

    std::shared_ptr<AppRouter> m_appRouter;
};
