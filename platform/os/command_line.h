#pragma once
// Splitting a command line into words, the way Windows programs read theirs.

#include <string>
#include <vector>

namespace os {

// The words of a command line. Blanks (spaces and tabs) separate words; a double quote starts
// or ends a quoted part, in which blanks belong to the word, and is itself removed. A quoted
// part joins the unquoted text around it: "\"a b\".pdf" is the one word "a b.pdf". A quote
// left open runs to the end of the line; "\"\"" alone is an empty word. Backslashes are
// ordinary characters, so Windows paths keep them.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The text after the first word, without the blanks around it; quotes are kept.
std::string RestAfterFirstWord(const std::string& commandLine);

// The text without the blanks at its start and end.
std::string TrimBlanks(const std::string& text);

// The text as the name of one file: without the blanks around it and without a pair of
// quotes that encloses it whole. Blanks and quotes inside stay, for a path may hold them.
std::string OneName(const std::string& text);

// True for the characters that separate words.
bool IsBlank(char c);

}  // namespace os
