// SPDX-License-Identifier: MIT
// The pictures of the print preview window's buttons, drawn as vectors.
#pragma once

#include <QIcon>
#include <QSize>

enum class PreviewPicture {
    PreviousPage, ///< a triangle pointing left
    NextPage, ///< a triangle pointing right
    WholePage, ///< a small page inside a frame
    ActualSize, ///< a large page
    PageWidth, ///< a wide page inside a frame
    Print, ///< a printer with a sheet coming out
    Close, ///< a red cross
};

/// The picture as an icon that draws itself at any size and device pixel ratio; its disabled
/// form is drawn in greys.
QIcon PreviewPictureIcon(PreviewPicture picture);

/// The size the picture is designed for, in logical pixels.
QSize PreviewPictureSize(PreviewPicture picture);
