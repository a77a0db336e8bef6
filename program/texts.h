// The program's own texts: captions, messages, the help windows' lines and links.
// All UTF-8; an ampersand marks the next letter as an access key.
#pragma once

#include <array>
#include <string>

namespace program {

// The main window and the close query.
inline constexpr const char* TextPaarfix = "Paarfix";
inline constexpr const char* TextBeenden = "Beenden?";
inline constexpr const char* TextAbschied = "Paarfix verabschiedet sich";

// The two kinds of message box and the error box.
inline constexpr const char* CaptionBestaetigung = "Bestätigung";
inline constexpr const char* CaptionInformation = "Information";
inline constexpr const char* ButtonJa = "&Ja";
inline constexpr const char* ButtonNein = "&Nein";
inline constexpr const char* ButtonOk = "OK";
// The error box's text for a thrown object that carries no message.
inline constexpr const char* TextUnbekannterFehler = "Unbekannter Fehler";

// The status fields' labels, left to right: turns, misses, pairs.
inline constexpr const char* LabelVersuch = "Versuch";
inline constexpr const char* LabelFehler = "Fehler";
inline constexpr const char* LabelTreffer = "Treffer";

// The info window.
inline constexpr const char* CaptionInfo = "Über das Programm";
inline constexpr const char* TextProductName = "Paarfix";
inline constexpr const char* TextVersion = "Version 1.1.0";
inline constexpr const char* TextCopyright = "© 2004 Paarfix-Werkstatt";
inline constexpr const char* TextHinweis = "Dies Superprogramm wurde  Anno 2004 entwickelt.";
// The maker's web host and the contact address, as the two links show them.
inline constexpr const char* MakerHost = "www.paarfix.example";
inline constexpr const char* ContactMail = "kontakt@paarfix.example";

// What the links hand to the desktop: "http://" and the host, with no path; "mailto:",
// the address and the subject.
inline std::string InternetUrl() { return std::string("http://") + MakerHost; }
inline std::string MailToUrl() { return std::string("mailto:") + ContactMail + "?subject=Probieren"; }

// The author window.
inline constexpr const char* CaptionAutor = "Der Autor";
inline constexpr const char* HintAutorBild = "Altmeister";

// The rules window: its heading and the ten lines of its text box. The sixth line
// ends with a blank and the ninth is empty.
inline constexpr const char* CaptionRegeln = "Anleitung";
inline constexpr const char* TextRegelnHeading = "Hinweise zum Spiel";
inline constexpr std::array<const char*, 10> RegelnLines = {
    "Es werden 12 Kartenpaare verdeckt hingelegt.",
    "Du musst die Pärchen ermitteln.",
    "Dazu klickst du eine Karte an,",
    "anschließend eine zweite.",
    "Sind beide Karten gleich, bleiben",
    "sie offen liegen andernfalls werden sie ",
    "wieder verdeckt.",
    "Trainiere also dein Gedächtnis!!!",
    "",
    "Viel Spaß",
};
// The ten lines joined by line feeds, as the text box holds them.
std::string RegelnText();

} // namespace program
