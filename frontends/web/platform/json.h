// A small JSON writer for the descriptions the page builds its windows and boxes from.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace web {

inline constexpr char HexDigits[] = "0123456789abcdef";

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(std::string_view text);

// An object whose members are written in the order they are added.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonObject& add(std::string_view key, int number);
    JsonObject& add(std::string_view key, bool value);
    // A member whose value is already JSON (an object, an array, null).
    JsonObject& addJson(std::string_view key, std::string_view json);
    std::string str() const { return "{" + members_ + "}"; }

private:
    void key(std::string_view name);
    std::string members_;
};

// An array of values that are already JSON.
std::string JsonArray(const std::vector<std::string>& items);
std::string JsonArray(std::initializer_list<int> numbers);

} // namespace web
