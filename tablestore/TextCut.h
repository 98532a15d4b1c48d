#ifndef DORSEL_TEXTCUT_H
#define DORSEL_TEXTCUT_H

#include <cstddef>
#include <string_view>

// Texts are stored as bytes and limited in bytes (the column widths and the
// record buffers are byte counts). A text that is valid UTF-8 is cut before
// the character that would cross the limit, never inside it; any other text
// (8-bit code pages) is cut at the limit itself.
std::string_view CutText(std::string_view text, size_t maxBytes);

// Copies at most capacity - 1 bytes of text (cut as above) and terminates.
// A null text copies as empty.
void CopyCut(char* buffer, size_t capacity, const char* text);

#endif
