// The windows' descriptions for the page.
#include "ui/window_layouts.h"


#include "game/karten.h"
#include "pictures/bildsatz.h"
#include "platform/json.h"
#include "program/layout.h"
#include "program/menu.h"
#include "program/texts.h"

namespace web {

namespace {

using program::FontSpec;
using program::Rect;
using program::Rgb;

// Gives finished JSON with the quotes already in it, so callers hand it to addJson and not to add.
std::string colour(Rgb c)
{
    std::string text = "\"#";
    // Each component gives exactly two digits, the high half first, so zero becomes two zeros and
    // the length never varies. For 200, 200 >> 4 is 12 and 200 & 0xF is 8, which picks
    // HexDigits[12] and then HexDigits[8].
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        text += HexDigits[v >> 4];
        text += HexDigits[v & 0xF];
    }
    return text + '"';
}

// The four numbers have no keys, so their order is all that tells them apart. The last two are
// extents, not the right and bottom edges that a Win32 RECT holds.
std::string rect(const Rect& r)
{
    return JsonArray({r.x, r.y, r.width, r.height});
}

std::string font(const FontSpec& f)
{
    return JsonObject().add("family", f.family).add("px", f.pixels).add("bold", f.bold).add("underline", f.underline).str();
}

std::string size(int width, int height)
{
    return JsonArray({width, height});
}

// The command goes out as its enum number, so reordering program::Command changes the data the
// page receives. Only Bildsatz items are radio items. The test for Bildsatz stands before the
// lookup in BildSaetze, so item.set is used as an index for those items alone. The check mark goes
// to the item whose table entry is the StartSatz object itself: addresses are compared, not
// contents.
std::string menuItem(const program::MenuItem& item)
{
    return JsonObject()
        .add("name", item.name)
        .add("caption", item.caption)
        .add("command", static_cast<int>(item.command))
        .add("set", item.set)
        .add("radio", item.command == program::Command::Bildsatz)
        .add("checked", item.command == program::Command::Bildsatz
                            && pictures::BildSaetze[static_cast<std::size_t>(item.set)] == &pictures::StartSatz)
        .str();
}

// Builds the two-level tree from the inside out: the items of an entry become JSON text first,
// then the entry that holds them. An entry without items still gets an empty array, and its own
// command is written in either case.
std::string menu()
{
    std::vector<std::string> bar;
    for (const program::MenuBarEntry& entry : program::MainMenu()) {
        // Declared inside the loop so that each entry starts with an empty list; outside it, an
        // entry would also repeat the items of those before it.
        std::vector<std::string> items;
        for (const program::MenuItem& item : entry.items)
            items.push_back(menuItem(item));
        bar.push_back(JsonObject()
                          .add("name", entry.name)
                          .add("caption", entry.caption)
                          .add("command", static_cast<int>(entry.command))
                          .addJson("items", JsonArray(items))
                          .str());
    }
    return JsonArray(bar);
}

// The status labels' text height, the one the layout is made for.
constexpr int StatusLabelHeight = 13;

// Each label ends LabelSpacing pixels left of its field, however wide the page's
// font makes it, and is centred vertically on the field.
std::string statusFields()
{
    namespace mw = program::mainwindow;
    // With a field at x = 100 and a spacing of 4, labelRight would be 96: a right edge, not a left
    // one. labelTop is worked out for StatusLabelHeight, so that height is sent along with it and
    // the two must change together.
    std::vector<std::string> fields;
    for (const auto& field : mw::StatusFields)
        fields.push_back(JsonObject()
                             .add("name", field.name)
                             .add("label", field.label)
                             .addJson("field", rect(field.field))
                             .add("labelRight", field.field.x - mw::LabelSpacing)
                             .add("labelTop", mw::LabelTop(field.field, StatusLabelHeight))
                             .add("labelHeight", StatusLabelHeight)
                             .str());
    return JsonArray(fields);
}

std::string label(const program::infowindow::Label& l)
{
    return JsonObject()
        .add("name", l.name)
        .add("text", l.text)
        .addJson("box", rect(l.box))
        .addJson("font", font(l.font))
        .addJson("colour", l.windowText ? JsonString("windowtext") : colour(l.colour))
        .add("centre", l.align == program::infowindow::Align::Centre)
        .add("wordWrap", l.wordWrap)
        .add("handCursor", l.handCursor)
        .str();
}

std::string linkLook(const program::infowindow::LinkLook& look)
{
    return JsonObject().add("underline", look.underline).addJson("colour", colour(look.colour)).add("px", look.pixels).str();
}

} // namespace

// boardCells borrows size() for a pair of counts, columns first and then rows, while client and
// board are in pixels. The nested parts are finished JSON and go through addJson; plain texts,
// numbers and flags go through add.
std::string PaarfixLayout()
{
    namespace mw = program::mainwindow;
    return JsonObject()
        .add("caption", program::TextPaarfix)
        .addJson("client", size(mw::ClientWidth, mw::ClientHeight))
        .addJson("colour", colour(mw::Colour))
        .addJson("font", font(mw::Font))
        .add("minimize", true)
        .addJson("board", rect(mw::Board))
        .addJson("boardCells", size(game::Spalten, game::Zeilen))
        .addJson("statusFields", statusFields())
        .addJson("statusFont", font(mw::StatusFont))
        .add("maxLength", mw::StatusMaxLength)
        .addJson("menu", menu())
        .str();
}

std::string InfoBoxLayout()
{
    namespace iw = program::infowindow;
    // The labels keep the order of iw::Labels. That table holds pointers which are dereferenced
    // unchecked, so none of them may be null.
    std::vector<std::string> labels;
    for (const iw::Label* l : iw::Labels)
        labels.push_back(label(*l));
    return JsonObject()
        .add("caption", program::CaptionInfo)
        .addJson("client", size(iw::ClientWidth, iw::ClientHeight))
        .addJson("colour", colour(program::HelpWindowColour))
        .addJson("font", font(iw::Font))
        .add("minimize", false)
        .addJson("panel", rect(iw::Panel))
        .addJson("panelColour", colour(iw::PanelColour))
        .addJson("labels", JsonArray(labels))
        .addJson("hover", JsonObject()
                              .addJson("Internet", linkLook(iw::InternetHover))
                              .addJson("MailTo", linkLook(iw::MailToHover))
                              .str())
        .addJson("left", linkLook(iw::LinkLeft))
        .addJson("links", JsonObject()
                              .add("Internet", program::InternetUrl())
                              .add("MailTo", program::MailToUrl())
                              .add("Copyright", "Autor")
                              .str())
        .str();
}

// Colour and font are the ones the help windows share, not values of this window's own. Both
// picture names are relative, so they resolve against the address that the page loads them from.
std::string AutorLayout()
{
    namespace aw = program::autorwindow;
    return JsonObject()
        .add("caption", program::CaptionAutor)
        .addJson("client", size(aw::ClientWidth, aw::ClientHeight))
        .addJson("colour", colour(program::HelpWindowColour))
        .addJson("font", font(program::HelpWindowFont))
        .add("minimize", false)
        .addJson("picture", rect(aw::Picture))
        .add("pictureUrl", "autor.bmp")
        .add("sharpPictureUrl", "autor@2x.bmp")
        .add("hint", program::HintAutorBild)
        .str();
}

// Unlike the info and author windows, this one can be minimized. memoText leaves as RegelnText
// gives it, without the carriage returns that the desktop's edit control needs.
std::string RegelnBoxLayout()
{
    namespace rw = program::regelnwindow;
    return JsonObject()
        .add("caption", program::CaptionRegeln)
        .addJson("client", size(rw::ClientWidth, rw::ClientHeight))
        .addJson("colour", colour(program::HelpWindowColour))
        .addJson("font", font(program::HelpWindowFont))
        .add("minimize", true)
        .addJson("heading", rect(rw::Heading))
        .add("headingText", program::TextRegelnHeading)
        .addJson("headingFont", font(rw::HeadingFont))
        .addJson("headingColour", colour(rw::HeadingColour))
        .addJson("memo", rect(rw::Memo))
        .add("memoText", program::RegelnText())
        .addJson("memoFont", font(rw::MemoFont))
        .addJson("memoColour", colour(rw::MemoColour))
        .addJson("memoTextColour", colour(rw::MemoTextColour))
        .str();
}

// Carries texts only, with no sizes, colours or fonts. The ampersand in the restart caption goes
// out as it stands; by Windows convention it marks the N as the access key.
std::string EndedLayout()
{
    return JsonObject()
        .add("caption", program::TextPaarfix)
        .add("text", "Paarfix ist beendet.")
        .add("restart", "&Neu starten")
        .str();
}

} // namespace web
