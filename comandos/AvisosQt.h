// Qt's own warnings and notes are English and meant for developers: both programs keep them off the
// user's terminal, which carries only their Portuguese messages.
#pragma once

namespace ombrix {

// Installs the message handler: Qt's debug, info and warning messages are dropped; critical and
// fatal ones, which end in a failure the user meets, still reach stderr. Call before the
// application object is made, as it already warns.
void CalarAvisosQt();

} // namespace ombrix
