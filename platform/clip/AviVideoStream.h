// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DibFormat.h"

#include <QByteArrayView>

// The clip's first video stream, as the header list ('hdrl') describes it.
struct AviVideoStream {
    int index = 0;  // its frames are the chunks '<index>db' and '<index>dc' of the 'movi' list
    DibFormat format;
    qint64 frameIntervalUs = 0;
};

// Throws "Cannot open AVI" when the header list has no usable video stream.
AviVideoStream ReadVideoStream(QByteArrayView headerList);
