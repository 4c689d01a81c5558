// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the program connects to the
// display. The first text the start window measures needs that configuration, which takes several
// milliseconds to parse; read alongside, the window appears sooner.
class FontConfigReader {
public:
    FontConfigReader();

    // Waits until the configuration is read. Call it before any text is measured: Qt would
    // otherwise read the configuration a second time, alongside.
    void wait();

private:
    std::jthread reader_;
};
