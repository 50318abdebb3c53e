// The application's client of the service: installed as APIClient::shared() at start-up, before
// anything sends, over the session token store. When session recovery ends the session (the
// service refused the refresh token), the application signs out: the per-user stores are wiped
// and the window returns to the sign-in flow. Recovery ends a session only for the request that
// clears its tokens, so requests failing together sign out once.
//
// Main thread only: the router it signs out lives there, and so does recovery.
#pragma once

class QUrl;

void installApplicationClient(const QUrl &baseURL);
