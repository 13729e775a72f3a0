// Whether the window can reach the screen the environment names. Qt aborts with English lines
// when it cannot connect; the program says why in Portuguese and ends instead.
#pragma once

#include <string>

namespace ombrix {

// Empty when the window can start; otherwise the message for the user, ending in a newline. With
// only a Wayland screen answering, Qt is told to use it rather than try the X screen first.
std::string MotivoSemEcra();

} // namespace ombrix
