// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the program connects to the
// display and builds its first window. Measuring the first window's first text needs that
// configuration, which takes several milliseconds to parse; done alongside, the window appears
// sooner. Qt finds it read when it asks. Keep the object alive until the event loop runs: it joins
// the thread when it goes.
class FontConfigWarmup {
public:
    FontConfigWarmup();

private:
    std::jthread reader_;
};
