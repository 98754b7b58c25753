#pragma once

#include "core/DateTime.h"

#include <functional>

// The present local moment, milliseconds included. Every reading of the clock in the program goes
// through here, so that tests can fix the moment.
TDateTime Now();

class Clock {
public:
    using Source = std::function<TDateTime()>;

    // Replaces the wall clock; an empty source puts the wall clock back.
    static void setSource(Source source);
};
