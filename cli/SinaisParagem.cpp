/*
 * The handler only stores the signal's number, which Recebido reads; the constructor saves the
 * former actions and the destructor puts them back.
 */
#include "cli/SinaisParagem.h"

#include <csignal>
#include <iterator>

namespace ombrix {

namespace {

volatile std::sig_atomic_t Sinal = 0;

constexpr int Sinais[] = {SIGINT, SIGTERM};
// One set for the whole process, so objects must not overlap: a second would save Notar as the
// former action.
struct sigaction Anteriores[std::size(Sinais)];

void Notar(int ASinal) {
    Sinal = ASinal;
}

} // namespace

TSinaisParagem::TSinaisParagem() {
    for (std::size_t i = 0; i < std::size(Sinais); ++i) {
        struct sigaction accao {};
        sigaction(Sinais[i], nullptr, &Anteriores[i]);
        if (Anteriores[i].sa_handler == SIG_IGN)
            continue;
        accao.sa_handler = Notar;
        sigemptyset(&accao.sa_mask);
        accao.sa_flags = SA_RESTART; // a write under way finishes
        sigaction(Sinais[i], &accao, nullptr);
    }
}

TSinaisParagem::~TSinaisParagem() {
    for (std::size_t i = 0; i < std::size(Sinais); ++i)
        sigaction(Sinais[i], &Anteriores[i], nullptr);
}

int TSinaisParagem::Recebido() {
    return Sinal;
}

} // namespace ombrix
