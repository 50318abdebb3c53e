// Brings the user's mail application forward, without composing anything.
#pragma once

// Does nothing visible when no application handles mail.
void openMailApplication();
