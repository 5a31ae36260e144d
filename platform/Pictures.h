// SPDX-License-Identifier: MIT
// The program's button pictures, drawn as vectors so that they stay crisp at any screen scale.
#pragma once

#include <QIcon>
#include <QSize>

enum class Picture {
    PrintPreview, ///< a printed page under a magnifying glass
    Disclaimer, ///< a warning triangle
    Help, ///< a question mark in a blue disc
    Exit, ///< an open door with an arrow leaving through it
    Agree, ///< a green tick
};

/// The picture as an icon that paints itself at whatever size and device pixel ratio it is
/// asked for; its disabled form is drawn in greys.
QIcon PictureIcon(Picture picture);

/// The size a picture is designed for, in logical pixels.
QSize PictureSize(Picture picture);
