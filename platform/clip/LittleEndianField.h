// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AviFormatError.h"

#include <QByteArrayView>
#include <QtEndian>

// Reads a little-endian field at a fixed offset; a field that does not fit means a broken file.
template <typename T>
T ReadLittleEndian(QByteArrayView bytes, qsizetype offset)
{
    if (offset < 0 || offset > bytes.size() - qsizetype(sizeof(T)))
        ThrowCannotOpenAvi();
    return qFromLittleEndian<T>(bytes.data() + offset);
}
