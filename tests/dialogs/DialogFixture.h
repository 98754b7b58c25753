#pragma once

#include "core/DateTime.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"

#include <memory>

// What the dialog tests share: the dialogs' resources, and for each test a sandbox whose clock stands
// at 2:22:33 PM on a fixed day. A test class derives from QObject and from this.
class DialogFixture {
protected:
    static constexpr TDateTime fixedDay = 45366; // 15 March 2024

    std::unique_ptr<TestSandbox> sandbox;

    // For initTestCase().
    static void setUpResources() { Q_INIT_RESOURCE(dialogs); }

    // For init().
    void setUp() { sandbox = std::make_unique<TestSandbox>(fixedDay + EncodeTime(14, 22, 33, 0)); }

    // For cleanup(): puts the machine back and fails when a dialog is left showing.
    void tearDown()
    {
        sandbox.reset();
        verifyNoWindowLeftVisible();
    }
};
