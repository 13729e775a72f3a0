// While alive, file writes past a size fail (EFBIG) instead of stopping the process: a write
// that breaks off part-way, as on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ombrix {

class TLimiteTamanhoFicheiro {
public:
    explicit TLimiteTamanhoFicheiro(rlim_t ABytes) : FSinal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &FAnterior);
        rlimit limite = FAnterior;
        limite.rlim_cur = ABytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TLimiteTamanhoFicheiro() {
        setrlimit(RLIMIT_FSIZE, &FAnterior);
        std::signal(SIGXFSZ, FSinal);
    }
    TLimiteTamanhoFicheiro(const TLimiteTamanhoFicheiro&) = delete;
    TLimiteTamanhoFicheiro& operator=(const TLimiteTamanhoFicheiro&) = delete;

private:
    void (*FSinal)(int);
    rlimit FAnterior{};
};

} // namespace ombrix
