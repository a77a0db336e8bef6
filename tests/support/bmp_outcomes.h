// The outcomes of a picture load as the loader's tests write them down. Standard library only.
#pragma once

#include <string>

namespace bmptest {

inline const std::string ReadError = "EReadError: Stream-Lesefehler";
inline const std::string InvalidGraphic = "EInvalidGraphic: Bitmap ist ungültig";
inline const std::string AnyInvalidGraphic = "EInvalidGraphic: *";
inline const std::string TooLarge = "EInvalidGraphic: Bitmap ist zu groß";
inline const std::string BadDimensions = "EInvalidGraphic: Bitmap hat ungültige Abmessungen";
inline const std::string Unsupported = "EInvalidGraphic: Bitmap-Format wird nicht unterstützt";
inline const std::string BadPalette = "EInvalidGraphic: Farbtabelle der Bitmap ist ungültig";

} // namespace bmptest
