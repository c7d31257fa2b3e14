#pragma once
// The "&" marks of button captions: "&" before a letter makes it the access key, "&&" stands
// for "&" itself.

#include <string>

namespace toolkit {

// The letter that "&" marks in a caption, in upper case, or 0.
int MarkedLetter(const std::string& caption);
// The caption as it reads: the marks dropped, "&&" as one "&".
std::string WithoutAccessMarks(const std::string& caption);

}  // namespace toolkit
