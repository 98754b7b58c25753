#pragma once

// Fails the running test when a top-level window is still visible, naming its class and object
// name: every GUI test's cleanup() ends with it, so no test leaves a form showing for the next one.
void verifyNoWindowLeftVisible();
