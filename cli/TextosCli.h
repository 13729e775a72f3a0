// The Portuguese of ombrix-cli's argument parser (CLI11): the help's labels and layout, the words
// that stand for option values, the reasons of the checks, and what kind of usage error it was.
#pragma once

#include "cli/Subcomandos.h"
#include "logic/sistema/Formatar.h"

#include <CLI/CLI.hpp>

#include <string>

namespace ombrix {

// The words that stand for an option's value in the help.
constexpr const char* PalavraNumero = "NÚMERO";
constexpr const char* PalavraNivel = "NÍVEL";
constexpr const char* PalavraFicheiro = "FICHEIRO";

constexpr const char* DescricaoPuzzleLido =
    "Jogo gravado (.obx) ou grelha de números (- para a entrada padrão)";

// For CLI11: empty when the text names a level, the reason otherwise.
std::string VerificarNivel(const std::string& ATexto);

// A CLI11 check for an integer option; the parser names the option in its message.
template <typename T> CLI::Validator Intervalo(T AMinimo, T AMaximo) {
    const std::string descricao =
        "tem de ser um inteiro de " + std::to_string(AMinimo) + " a " + std::to_string(AMaximo);
    return CLI::Validator(
        [=](std::string& ATexto) {
            return InteiroDecimal<T>(ATexto, AMinimo, AMaximo)
                       ? std::string()
                       : descricao + ", não \"" + Citar(ATexto) + "\"";
        },
        "");
}

// The parser's own messages are English; say in Portuguese what kind of mistake it was. A word
// the parser did not know is named first: it is the likelier mistake than anything it then missed.
std::string MotivoUtilizacao(const CLI::App& AApp, const CLI::ParseError& AErro);

// The help in Portuguese, laid out by characters rather than bytes.
void TraduzirAjuda(CLI::App& AApp);

} // namespace ombrix
