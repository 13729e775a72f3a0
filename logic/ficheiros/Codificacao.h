// The text of a file as UTF-8, whatever encoding its byte-order mark names.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// Decoded by the byte-order mark (UTF-8, UTF-16 little- or big-endian), which is dropped; without
// one, taken as UTF-8 when it is valid UTF-8 and as Latin-1 otherwise, so that messages quoting it
// stay readable.
std::string TextoUtf8(std::string_view ABytes);

} // namespace ombrix
