// The JSON writer.
#include "platform/json.h"


namespace web {

// Builds JSON by appending to strings, with no tree in between. JsonString quotes and escapes
// text, JsonObject gathers its members in one string that str() wraps in braces, and JsonArray
// joins items as they stand. Raw values and repeated names go through unchecked, so the caller
// answers for both.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative, pass the test below
        // 0x20 and be escaped as a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            out += "\\u00";
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void JsonObject::key(std::string_view name)
{
    // Only the first member finds the string empty, so no comma leads or trails.
    if (!members_.empty())
        members_ += ',';
    members_ += JsonString(name);
    members_ += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text)
{
    key(name);
    members_ += JsonString(text);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, int number)
{
    key(name);
    members_ += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, bool value)
{
    key(name);
    members_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::addJson(std::string_view name, std::string_view json)
{
    key(name);
    members_ += json;
    return *this;
}

std::string JsonArray(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        out += items[i];
    }
    return out + "]";
}

std::string JsonArray(std::initializer_list<int> numbers)
{
    std::vector<std::string> items;
    for (const int n : numbers)
        items.push_back(std::to_string(n));
    return JsonArray(items);
}

} // namespace web
