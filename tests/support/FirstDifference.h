/*
 * Compares two texts line by line, splitting both on '\n' in step, and reports the first line
 * number where they differ, quoting both lines. A final line end makes no extra empty line, so
 * "a\n" and "a" split alike, and that case is reported as the texts ending differently.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where two texts of lines first differ: "line N: \"expected\" became
// \"actual\"", with "(none)" for a line one of them lacks; none when equal.
inline std::optional<std::string> FirstDifference(std::string_view expected, std::string_view actual)
{
    if (expected == actual)
        return std::nullopt;
    // Takes one line off the front of text, without its '\n'. A last line with no line end takes
    // the rest, and empty text yields none.
    const auto nextLine = [](std::string_view& text) -> std::optional<std::string_view> {
        if (text.empty())
            return std::nullopt;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        return line;
    };
    for (int number = 1;; ++number) {
        const std::optional<std::string_view> before = nextLine(expected);
        const std::optional<std::string_view> after = nextLine(actual);
        // Both texts ran out with no line differing although the texts differ, as with "a\n"
        // against "a".
        if (!before && !after)
            return "line " + std::to_string(number) + ": one text ends in a line end, the other not";
        // A line that one text has and the other lacks also lands here, as a line against none.
        if (before != after) {
            const auto shown = [](std::optional<std::string_view> line) {
                return line ? "\"" + std::string(*line) + "\"" : std::string("(none)");
            };
            return "line " + std::to_string(number) + ": " + shown(before) + " became " + shown(after);
        }
    }
}
