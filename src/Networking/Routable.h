// A router: one value per endpoint of the service that builds its complete request on the base
// URL of the client that sends it. Which of the two sessions carries it is fixed by the router's
// type.
#pragma once

#include "Networking/HTTPRequest.h"

#include <QString>
#include <QUrl>

#include <concepts>

enum class RouterSession {
    // Adds the bearer token and recovers an expired session.
    authenticated,
    // Requests that need no signed-in user: sign-in, sign-up, password reset, version checks.
    publicAccess,
};

template<typename Router>
concept Routable = requires(const Router &router, const QUrl &baseURL)
{
    {
        router.buildRequest(baseURL)
        } -> std::same_as<HTTPRequest>;
    {
        router.path()
        } -> std::convertible_to<QString>;
    // The path with a placeholder for every value the router inserted ("tags/{id}/"): what may
    // be reported, since inserted segments carry ids and invite codes.
    {
        router.pathTemplate()
        } -> std::convertible_to<QString>;
    {
        Router::session
        } -> std::convertible_to<RouterSession>;
};
