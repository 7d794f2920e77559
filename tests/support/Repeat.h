/*
 * Builds a text of piece repeated times times, and a zero or negative count gives an empty text.
 */
#pragma once

#include <string>
#include <string_view>

// piece written times over.
inline std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times > 0 ? times : 0));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
