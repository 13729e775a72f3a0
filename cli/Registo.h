// ombrix-cli's subcommands as the parser knows them: each one's options, checks and help, and
// the body it runs (Subcomandos.h). A new command is one Registar… function, called from
// RegistarComandos.
#pragma once

#include "cli/Subcomandos.h"

#include <CLI/CLI.hpp>

#include <string>

namespace ombrix {

// What each subcommand reads from the command line, alive while the parser runs.
struct TArgumentos {
    TOpcoesGerar Gerar;
    TOpcoesLote Lote;
    TOpcoesImportar Importar;
    TOpcoesExplicar Explicar;
    std::string Ficheiro;
    std::string SaidaPdf;
    bool Explicada = false;
};

// Every subcommand, in the order the help lists them; ACodigo receives the exit code of the one
// that runs. The callbacks run inside the parser: AArgs, ACodigo and argc outlive it.
void RegistarComandos(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, int& argc, char** argv);

} // namespace ombrix
