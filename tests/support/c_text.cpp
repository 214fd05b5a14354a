/*
 * Cuts C text into tokens, edits it and puts it back together. LexC covers the input without gaps,
 * and JoinTokens simply concatenates, so a rewrite such as RewriteBitAccess changes only the
 * tokens it replaces. The line functions are a separate, coarser route that does not keep the kind
 * of line end.
 */
#include "tests/support/c_text.h"

#include <cctype>

namespace quorvel::testtools {

namespace {

bool IsIdentifierStart(char c) {
    // The cast matters: the character functions are undefined for negative values, which bytes
    // above 127 can be where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// End of a quoted literal starting at `at` (the opening quote); an
// unterminated literal ends at the line end.
std::size_t QuotedEnd(const std::string& text, std::size_t at) {
    char quote = text[at];
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n' && text[i] != '\r') {
        // A backslash takes the next character with it, so an escaped quote does not close the
        // literal.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        ++i;
    }
    // The closing quote belongs to the literal; when it is missing, the line end is left for its
    // own token.
    return i < text.size() && text[i] == quote ? i + 1 : i;
}

} // namespace

// Tries the token kinds in order and falls back to a one-character punctuator, so "<<=" gives
// three tokens. Each branch consumes at least one character, which guarantees that the loop ends.
std::vector<CToken> LexC(const std::string& text) {
    std::vector<CToken> tokens;
    std::size_t i = 0;
    // Takes the text from i up to end and moves i there, which is how tokens stay adjacent and
    // complete.
    auto add = [&](CTokenKind kind, std::size_t end) {
        tokens.push_back({kind, text.substr(i, end - i)});
        i = end;
    };
    while (i < text.size()) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        std::size_t j = i + 1;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && next == '\n') ++j;
            add(CTokenKind::Newline, j);
        } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t'))
                ++j;
            add(CTokenKind::Space, j);
        } else if (c == '/' && next == '/') {
            while (j < text.size() && text[j] != '\n' && text[j] != '\r')
                ++j;
            add(CTokenKind::Comment, j);
        } else if (c == '/' && next == '*') {
            std::size_t end = text.find("*/", i + 2);
            add(CTokenKind::Comment, end == std::string::npos ? text.size() : end + 2);
        } else if (c == '"') {
            add(CTokenKind::String, QuotedEnd(text, i));
        } else if (c == '\'') {
            add(CTokenKind::Character, QuotedEnd(text, i));
        } else if (IsIdentifierStart(c)) {
            while (j < text.size() && IsIdentifierChar(text[j]))
                ++j;
            add(CTokenKind::Identifier, j);
        } else if (IsDigit(c) || (c == '.' && IsDigit(next))) {
            // Follows C's loose form of a number: letters, dots and a sign after an e all belong,
            // so "1e-3" is one token. In "PORTB.3" the name ends at the dot and ".3" becomes a
            // Number, the pair RewriteBitAccess looks for.
            while (j < text.size() && (IsIdentifierChar(text[j]) || text[j] == '.' ||
                                       ((text[j] == '+' || text[j] == '-') &&
                                        (text[j - 1] == 'e' || text[j - 1] == 'E'))))
                ++j;
            add(CTokenKind::Number, j);
        } else {
            add(CTokenKind::Punctuator, j);
        }
    }
    return tokens;
}

std::string JoinTokens(const std::vector<CToken>& tokens) {
    std::string text;
    for (const CToken& t : tokens)
        text += t.Text;
    return text;
}

std::vector<std::string> SplitSourceLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is taken as one end; otherwise it would yield an extra empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Every line gets an LF, the last one included, so CR LF text comes back with LF ends.
std::string JoinSourceLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string RewriteBitAccess(const std::string& text) {
    std::vector<CToken> tokens = LexC(text);
    std::vector<CToken> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CToken& t = tokens[i];
        // The two tokens must touch: with a blank between them the next token is a Space and
        // nothing is rewritten.
        if (t.Kind == CTokenKind::Identifier && i + 1 < tokens.size() &&
            tokens[i + 1].Kind == CTokenKind::Number) {
            const std::string& n = tokens[i + 1].Text;
            // Accepts a dot with one or two digits and nothing else, so ".5f" and ".125" stay as
            // they are.
            bool bitNumber = n.size() >= 2 && n.size() <= 3 && n[0] == '.';
            for (std::size_t k = 1; bitNumber && k < n.size(); ++k)
                bitNumber = IsDigit(n[k]);
            if (bitNumber) {
                // Reading the digits as a number drops a leading zero, which would otherwise name
                // a missing bit field: "X.08" becomes QV_BIT16(X,8). PORTB.3 becomes
                // QV_BIT(PORTB,3).
                int bit = std::stoi(n.substr(1));
                std::string macro = bit < 8 ? "QV_BIT(" : "QV_BIT16(";
                out.push_back(
                    {CTokenKind::Identifier, macro + t.Text + "," + std::to_string(bit) + ")"});
                // Skips the number, which the macro call has already absorbed.
                ++i;
                continue;
            }
        }
        out.push_back(t);
    }
    return JoinTokens(out);
}

// Only the outer blanks go: "  a b " gives "a b". Line ends are kept, and a text of nothing but
// blanks gives an empty string.
std::string TrimBlanks(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    std::size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

} // namespace quorvel::testtools
