/*
 * Converts text between Windows-1252 and UTF-8. Towards UTF-8, each byte is mapped to its code
 * point and encoded. The way back decodes one sequence at a time and looks up its byte; both
 * public functions for it share Convert and differ only in whether a character or byte that does
 * not fit is replaced or kept, or ends the conversion.
 */
#include "platform/text_codec.h"

#include <array>
#include <cstdint>

namespace quorvel {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// 0x80 gives U+20AC from the table; an unassigned byte such as 0x81 falls through and gives
// U+0081.
char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighTable[byte - 0x80] != 0)
        return kHighTable[byte - 0x80];
    return byte;
}

// Three bytes are enough here, as the highest code point in the table is U+2122. U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<unsigned char> ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == cp && cp != 0) return static_cast<unsigned char>(0x80 + i);
    // Takes back the unassigned bytes: U+0081 gives 0x81, but U+0080 gives nothing because byte
    // 0x80 belongs to U+20AC.
    if (cp >= 0x80 && cp <= 0x9F && kHighTable[cp - 0x80] == 0)
        return static_cast<unsigned char>(cp);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when invalid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t len = b < 0x80         ? 1
                      : (b >> 5) == 6  ? 2
                      : (b >> 4) == 14 ? 3
                      : (b >> 3) == 30 ? 4
                                       : 0;
    if (len == 0 || i + len > text.size()) return 0;
    cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c >> 6) != 2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses forms longer than needed, such as C0 80 for zero.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0;
    return len;
}

std::optional<std::string> Convert(std::string_view text, bool exact) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) {
            if (exact) return std::nullopt;
            // Only one byte is consumed, so decoding resumes at the next. In "Fran\xe7ais" the E7
            // announces three bytes, but 'a' cannot continue it; E7 is copied and 'a' is read
            // afresh.
            out += text[i++];
            continue;
        }
        auto byte = ByteOf(cp);
        if (!byte && exact) return std::nullopt;
        out += static_cast<char>(byte.value_or('?'));
        i += len;
    }
    return out;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    // Convert returns no value only when exact is set, so there is a string to dereference.
    return *Convert(text, false);
}

std::optional<std::string> Utf8ToCp1252Exact(std::string_view text) {
    return Convert(text, true);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

} // namespace quorvel
