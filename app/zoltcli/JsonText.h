#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The JSON the commands print: one value on one line, members in the order
// they were added, ", " between items and ": " after a name.
namespace zolt::cli {

using Json = nlohmann::ordered_json;

// How numbers that are not whole are written: the shortest text that reads
// back to the same double, or with one decimal, as a dialog shows them.
enum class Decimals { Shortest, One };

// value as text. Strings are UTF-8 and kept so, with '"', '\' and the
// control characters (DEL included) escaped.
std::string JsonText(const Json& value, Decimals decimals = Decimals::Shortest);

} // namespace zolt::cli
