// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlRef.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Window layouts as data: the Qt binding builds real widgets from these tables and the tests build
// their fake controls from the same ones. Sizes are pixels at 96 dpi; a font size is the character
// height in pixels.

enum class ControlKind { Picture, Bevel, FlatButton, ClipPlayer, Memo, GroupBox, RadioButton, Label, Edit, Timer };

enum class FontWeight { Normal, Bold, Black };

struct FontSpec {
    std::string_view family;
    int pixelSize = 0;
    FontWeight weight = FontWeight::Normal;
    bool italic = false;
};

struct Rgb {
    std::uint8_t r, g, b;
};

// The named colours of the layouts.
namespace Colors {
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb LightRed{255, 60, 60};
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb Teal{0, 128, 128};
inline constexpr Rgb DarkRed{160, 0, 0};
inline constexpr Rgb LightYellow{255, 255, 225};
}  // namespace Colors

struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

// Pictures are painted by the binding; the table names which one.
enum class Picture { None, Banner, Keyboard, KeyMarker };

namespace ControlFlag {
enum : std::uint32_t {
    Hidden = 1u << 0,
    ReadOnly = 1u << 1,
    NoFocus = 1u << 2,   // never takes the keyboard focus
    BevelBox = 1u << 3,  // a lowered box rather than a lowered line
    Enabled = 1u << 4,   // timers only: running at start
    SingleCharacter = 1u << 5,
    WordWrap = 1u << 6,
    Precise = 1u << 7,  // timers only: keeps time to the millisecond (the others may be a little late,
                        // so the program wakes once for several of them)
};
}

struct ControlSpec {
    ControlRef ref;
    ControlKind kind;
    std::string_view parent;  // empty: the window itself
    Geometry geometry;
    FontSpec font;            // fonts are resolved in the table: every text control names its own
    std::optional<Rgb> color;
    // A memo's ground; a label with one is a notice: an opaque box of it, framed in the text's colour.
    std::optional<Rgb> background;
    const char* caption = "";  // UTF-8
    std::uint32_t flags = 0;
    int interval = 0;          // timers, in milliseconds
    Picture picture = Picture::None;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
};

enum class FrameKind {
    FixedWithCloseButton,  // single, non-resizable frame, the window menu and the close button only
    FixedDialogNoButtons,  // fixed dialog frame, a title bar without any buttons
};

struct FormSpec {
    ControlRef form;
    const char* caption;  // UTF-8
    int clientWidth;
    int clientHeight;
    FontSpec font;
    FrameKind frame;
    bool visibleAtStart;
    bool closingEndsProgram;
    std::span<const ControlSpec> controls;

    const ControlSpec* find(std::string_view name) const;
};

const FormSpec& Form1Layout();
const FormSpec& Form2Layout();
const FormSpec& LayoutOf(FormId form);
