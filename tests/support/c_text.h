#pragma once
// A small lexer for the C texts that the generators write, enough for the
// dialect adapters: it keeps every byte (joining the tokens gives the text
// back), so rewrites can work on tokens and leave everything else alone.
#include <string>
#include <vector>

namespace quorvel::testtools {

enum class CTokenKind {
    Identifier,
    Number,
    Punctuator,
    String,
    Character,
    Comment,
    Space,
    Newline
};

struct CToken {
    CTokenKind Kind;
    std::string Text;
};

std::vector<CToken> LexC(const std::string& text);
std::string JoinTokens(const std::vector<CToken>& tokens);

// Lines without their line ends (LF, CR LF or a lone CR end a line); a final
// line end adds no empty line.
std::vector<std::string> SplitSourceLines(const std::string& text);
std::string JoinSourceLines(const std::vector<std::string>& lines);

// Rewrites the bit access of both dialects, NAME.3, as QV_BIT(NAME,3)
// (QV_BIT16 for bits 8 to 15), outside comments, strings and characters.
std::string RewriteBitAccess(const std::string& text);

// The text with leading and trailing blanks and tabs removed.
std::string TrimBlanks(const std::string& text);

} // namespace quorvel::testtools
