// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keys of the keyboard picture stand, in the exercise window's client coordinates: the
// key map places the marker by these, the picture paints the keys under them, and the key figures
// tell neighbouring keys by them.
namespace KeyboardGeometry {

// The keyboard picture's canvas: its top-left corner in the exercise window and its size. The
// picture paints on it, and the exercise window's layout places its picture (Image1) there. The
// marker of a digit-row key starts two pixels above the canvas.
inline constexpr int PictureLeft = 8;
inline constexpr int PictureTop = 112;
inline constexpr int PictureWidth = 507;
inline constexpr int PictureHeight = 176;

// The marker's top over each row of keys that type characters.
inline constexpr int DigitRowTop = 110;
inline constexpr int UpperRowTop = 145;
inline constexpr int HomeRowTop = 180;
inline constexpr int LowerRowTop = 215;
// From one row to the next; the bottom row (space bar and modifiers) lies one pitch below the lower.
inline constexpr int RowPitch = 35;

// A key's face sits 3 px in from the marker's corner, so the marker's band lies on the key's edge
// and its inside shows the face and legends.
inline constexpr int FaceInMarkerX = 3;
inline constexpr int FaceInMarkerY = 3;
inline constexpr int FaceWidth = 31;
inline constexpr int FaceHeight = 33;

// The "Shift" label's top-left corner over the left Shift key (9–79 px across the window). Over the
// right one (422–514), where the course puts it for a key of the left hand, it keeps the same
// 10 px from the key's right end, clear of that key's legend in its lower left.
inline constexpr int ShiftLabelTop = 224;
inline constexpr int LeftShiftLabelLeft = 24;
inline constexpr int RightShiftLabelLeft = 459;

}  // namespace KeyboardGeometry
