// The probe's screen reader: reads the program's windows through
// AccessibleObjectFromWindow as a screen reader does, and presses a board cell by
// its default action; prints key=value lines.
#include "accessible.h"

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// IID_IAccessible: the import library's symbol of that name is OLEACC's export, not
// the constant.
constexpr GUID IidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// With length -1 the text ends at its terminator, which the count includes: "Ja" gives 3 and is
// cut back to 2. With an explicit length no terminator is counted and nothing is cut. A null text
// gives an empty string.
std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int count = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), count, nullptr, nullptr);
    if (length < 0)
        result.resize(std::size_t(count > 0 ? count - 1 : 0));
    return result;
}

// Takes over the string and frees it, so the caller must not use it again. Null is allowed and
// gives an empty text.
std::string taken(BSTR text)
{
    std::string out = text ? utf8(text, int(SysStringLen(text))) : "";
    SysFreeString(text);
    return out;
}

void print(const std::string& key, const std::string& value) { std::printf("%s=%s\n", key.c_str(), value.c_str()); }

// Names a part of an object by number: CHILDID_SELF is the object itself, the cells count from 1.
VARIANT childVariant(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Prints a line only for what the object answers with S_OK, so a missing key means that the
// property was not given, while an empty value means that it was given empty.
void describe(const std::string& key, IAccessible* object, LONG id)
{
    const VARIANT child = childVariant(id);
    BSTR text = nullptr;
    if (object->get_accName(child, &text) == S_OK)
        print(key + ".name", taken(text));
    // Reset before each call, because taken() has just freed the string it pointed to.
    text = nullptr;
    if (object->get_accDescription(child, &text) == S_OK)
        print(key + ".description", taken(text));
    text = nullptr;
    if (object->get_accValue(child, &text) == S_OK)
        print(key + ".value", taken(text));
    text = nullptr;
    if (object->get_accDefaultAction(child, &text) == S_OK)
        print(key + ".action", taken(text));
    VARIANT v;
    VariantInit(&v);
    if (object->get_accRole(child, &v) == S_OK && v.vt == VT_I4)
        print(key + ".role", std::to_string(v.lVal));
    VariantClear(&v);
    if (object->get_accState(child, &v) == S_OK && v.vt == VT_I4)
        print(key + ".state", std::to_string(v.lVal));
    VariantClear(&v);
    // In screen coordinates, printed as left, top, width, height.
    LONG left = 0, top = 0, width = 0, height = 0;
    if (object->accLocation(&left, &top, &width, &height, child) == S_OK)
        print(key + ".location", std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + ","
                                     + std::to_string(height));
}

// The caller owns the result and must release it. On null the error line is already printed, so
// callers just return 1. COM has to be initialised first.
IAccessible* objectOf(HWND hwnd)
{
    IAccessible* object = nullptr;
    const HRESULT hr = AccessibleObjectFromWindow(hwnd, DWORD(OBJID_CLIENT), IidAccessible,
                                                  reinterpret_cast<void**>(&object));
    if (FAILED(hr) || !object) {
        char code[16];
        std::snprintf(code, sizeof code, "%08lX", static_cast<unsigned long>(hr));
        print("error", std::string("AccessibleObjectFromWindow ") + code);
        return nullptr;
    }
    return object;
}

} // namespace

int accessiblePress(HWND board, LONG id)
{
    CoInitialize(nullptr);
    IAccessible* object = objectOf(board);
    if (!object)
        return 1;
    // A name that cannot be read becomes "?", so the comparison while waiting works in that case
    // too.
    const auto nameOf = [&](LONG child) {
        BSTR text = nullptr;
        return object->get_accName(childVariant(child), &text) == S_OK ? taken(text) : std::string("?");
    };
    // Has to be read before the press, as the change of this name is the sign that the press has
    // arrived.
    const std::string before = nameOf(id);
    print("press", object->accDoDefaultAction(childVariant(id)) == S_OK ? "1" : "0");
    // Until the pressed cell is named anew, for at most 20 s (a bound against a
    // hang): the press is posted to the board.
    for (int i = 0; i < 400 && nameOf(id) == before; ++i)
        Sleep(50);
    // Printed even if the name did not change in time; the caller then sees the old names.
    for (LONG child = 1; child <= 24; ++child)
        print("cell." + std::to_string(child) + ".name", nameOf(child));
    object->Release();
    return 0;
}

int accessibleBoard(HWND board)
{
    CoInitialize(nullptr);
    IAccessible* object = objectOf(board);
    if (!object)
        return 1;
    describe("board", object, CHILDID_SELF);
    LONG count = 0;
    object->get_accChildCount(&count);
    print("board.children", std::to_string(count));
    // Child ids run from 1 up to and including the count; 0 would be the board again.
    for (LONG id = 1; id <= count; ++id)
        describe("cell." + std::to_string(id), object, id);
    VARIANT focus;
    VariantInit(&focus);
    // A focused cell comes back as its child id; an answer of another type is printed as "none".
    if (object->get_accFocus(&focus) == S_OK)
        print("board.focus", focus.vt == VT_I4 ? std::to_string(focus.lVal) : "none");
    VariantClear(&focus);
    object->Release();
    return 0;
}

int accessibleField(HWND field, const std::string& key)
{
    CoInitialize(nullptr);
    IAccessible* object = objectOf(field);
    if (!object)
        return 1;
    describe(key, object, CHILDID_SELF);
    object->Release();
    return 0;
}
