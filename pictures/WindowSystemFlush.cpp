// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemFlush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

void FlushWindowRequests()
{
    // The offscreen platform answers as X11 too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
}
