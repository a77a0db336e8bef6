// The windows' layouts: places and sizes in pixels of a layout made for 96 pixels
// per inch, colours and fonts; every front-end builds its windows from these.
#pragma once

#include <array>
#include <cstdint>

#include "pictures/grid_geometry.h"
#include "program/texts.h"

namespace program {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb clGreen{0, 128, 0};
inline constexpr Rgb clLime{0, 255, 0};
inline constexpr Rgb clRed{255, 0, 0};
inline constexpr Rgb clBlack{0, 0, 0};
inline constexpr Rgb clPurple{128, 0, 128};
inline constexpr Rgb clYellow{255, 255, 0};
inline constexpr Rgb clBlue{0, 0, 255};
inline constexpr Rgb clSilver{192, 192, 192};

// A font by face name and character height in pixels (the em height without
// internal leading). "MS Sans Serif" and "Kids" are the layouts' faces; a front-end
// maps them to what its platform has.
struct FontSpec {
    const char* family = "MS Sans Serif";
    int pixels = 11;
    bool bold = false;
    bool underline = false;
};

inline constexpr const char* SansSerif = "MS Sans Serif";
inline constexpr const char* Kids = "Kids";

using pictures::Rect;

// The main window "Paarfix": fixed size, minimise and close only.
namespace mainwindow {
inline constexpr int ClientWidth = 463;
inline constexpr int ClientHeight = 450;
inline constexpr Rgb Colour = clGreen;
inline constexpr FontSpec Font{SansSerif, 11, false};
// The board grid at start: the playing cards' cells.
inline constexpr Rect Board{pictures::BoardLeft, pictures::BoardTop, 442, 396};
// The status fields: read-only, bold, their labels to their left, LabelSpacing
// pixels away and centred vertically on the field.
struct StatusField {
    const char* name;
    const char* label;
    Rect field;
};
inline constexpr std::array<StatusField, 3> StatusFields{{
    {"LabeledEditV", LabelVersuch, {64, 416, 25, 21}},
    {"LabeledEditF", LabelFehler, {232, 416, 25, 21}},
    {"LabeledEditT", LabelTreffer, {416, 416, 25, 21}},
}};
inline constexpr FontSpec StatusFont{SansSerif, 11, true};
inline constexpr int LabelSpacing = 3;
// Typing limit of the status fields; text the program writes is never cut.
inline constexpr int StatusMaxLength = 2;
// The label's top for a field and a label height: centred, integer division.
constexpr int LabelTop(const Rect& field, int labelHeight) { return field.y + (field.height - labelHeight) / 2; }
} // namespace mainwindow

// The info window "Über das Programm": system menu and close box only.
namespace infowindow {
inline constexpr int ClientWidth = 402;
inline constexpr int ClientHeight = 229;
inline constexpr FontSpec Font{SansSerif, 10, false};
// The lime panel with an outer lowered and an inner raised bevel, one pixel each.
inline constexpr Rect Panel{16, 16, 369, 193};
inline constexpr Rgb PanelColour = clLime;

// Labels on the panel, in panel coordinates. A width of 0 means auto-sized: the
// label fits its box to its text, keeping its left and top edges.
enum class Align { Left, Centre };
struct Label {
    const char* name;
    const char* text;
    Rect box;
    FontSpec font;
    // Text colour; windowText means the system's window-text colour.
    Rgb colour;
    bool windowText;
    Align align;
    bool wordWrap;    // and centred vertically
    bool handCursor;
};
inline constexpr FontSpec LabelFont{SansSerif, 10, true};
// 10 points at 96 pixels per inch; 14 points while the pointer is over a link.
inline constexpr int LinkPixels = 13;
inline constexpr int HoverPixels = 19;
inline constexpr FontSpec LinkFont{SansSerif, LinkPixels, true};
inline constexpr Label ProductName{"ProductName", TextProductName, {136, 16, 105, 25}, {Kids, 20, true}, clRed, false,
                                   Align::Centre, false, false};
inline constexpr Label Version{"Version", TextVersion, {152, 48, 0, 0}, LabelFont, clBlack, true, Align::Left, false,
                               false};
inline constexpr Label Copyright{"Copyright", TextCopyright, {144, 72, 0, 0}, LabelFont, clBlack, true, Align::Left,
                                 false, true};
inline constexpr Label Hinweis{"Hinweis", TextHinweis, {40, 93, 297, 26}, LabelFont, clBlack, false, Align::Left, true,
                               false};
inline constexpr Label Internet{"Internet", MakerHost, {96, 128, 0, 0}, LinkFont, clBlack, true, Align::Left, false,
                                true};
inline constexpr Label MailTo{"MailTo", ContactMail, {112, 160, 0, 0}, LinkFont, clBlack, true, Align::Left, false,
                              true};
inline constexpr std::array<const Label*, 6> Labels{&ProductName, &Version, &Copyright, &Hinweis, &Internet, &MailTo};

// A link's font while the pointer is over it, and after it left: set in the order
// style, colour, size, each step refitting the auto-sized label.
struct LinkLook {
    bool underline;
    Rgb colour;
    int pixels;
};
inline constexpr LinkLook InternetHover{true, clPurple, HoverPixels};
inline constexpr LinkLook MailToHover{true, clRed, HoverPixels};
inline constexpr LinkLook LinkLeft{false, clBlack, LinkPixels};
} // namespace infowindow

// The author window "Der Autor": system menu and close box only.
namespace autorwindow {
inline constexpr int ClientWidth = 186;
inline constexpr int ClientHeight = 189;
// The picture at its natural size, 150 × 156, with the hand cursor and its tooltip.
inline constexpr Rect Picture{16, 16, 150, 156};
} // namespace autorwindow

// The rules window "Anleitung": system menu, minimise and close box.
namespace regelnwindow {
inline constexpr int ClientWidth = 366;
inline constexpr int ClientHeight = 243;
// The heading: auto-sized, opaque on the window's green.
inline constexpr Rect Heading{85, 12, 0, 0};
inline constexpr FontSpec HeadingFont{Kids, 16, true};
inline constexpr Rgb HeadingColour = clRed;
// The read-only text box: yellow, blue bold text, every line centred, word wrap,
// no scroll bars, a single sunken border; the window's only focusable control.
inline constexpr Rect Memo{13, 46, 332, 179};
inline constexpr FontSpec MemoFont{SansSerif, 15, true};
inline constexpr Rgb MemoColour = clYellow;
inline constexpr Rgb MemoTextColour = clBlue;
} // namespace regelnwindow

// Every help window: green, fixed size, the program icon.
inline constexpr Rgb HelpWindowColour = clGreen;
inline constexpr FontSpec HelpWindowFont{SansSerif, 11, false};

} // namespace program
