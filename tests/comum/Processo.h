// Runs a shell command line and captures what it writes on standard output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace ombrix {

struct TExecucao {
    int Codigo = -1; // the exit code, -1 when the command did not exit normally
    std::string Saida;
};

inline TExecucao CorrerComando(const std::string& AComando) {
    TExecucao execucao;
    FILE* processo = ::popen(AComando.c_str(), "r");
    if (!processo)
        return execucao;
    char bloco[4096];
    std::size_t lidos;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, processo)) > 0)
        execucao.Saida.append(bloco, lidos);
    const int estado = ::pclose(processo);
    execucao.Codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return execucao;
}

} // namespace ombrix
