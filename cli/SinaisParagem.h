// SIGINT and SIGTERM noted rather than ending the process while an object of this class lives, so
// that a long run can end between two pieces of work, with nothing left half-written.
#pragma once

namespace ombrix {

class TSinaisParagem {
public:
    // A signal ignored when the program started (a background job's SIGINT) stays ignored.
    TSinaisParagem();
    ~TSinaisParagem();
    TSinaisParagem(const TSinaisParagem&) = delete;
    TSinaisParagem& operator=(const TSinaisParagem&) = delete;

    // The signal received, 0 while none.
    static int Recebido();
};

} // namespace ombrix
