// ombrix-cli: generates, counts, measures, hints and verifies puzzles from the command line.
// This file wires the parser; the subcommands' bodies are in Subcomandos, their options in
// Registo, the parser's Portuguese in TextosCli.
#include "cli/Registo.h"
#include "cli/Saida.h"
#include "cli/Subcomandos.h"
#include "cli/TextosCli.h"
#include "logic/sistema/Sistema.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

namespace ombrix {

namespace {

// Help and version: 0 once written, 1 with the reason when standard output refuses them.
int Escrever(const std::string& ATexto) {
    try {
        EscreverSaida(ATexto);
    } catch (const EOmbrixSaida& e) {
        std::cerr << e.what() << '\n';
        return SaidaFalhou;
    }
    return 0;
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    OcuparDescritoresFechados();
    IgnorarSinalTamanhoFicheiro();
    CLI::App app{"Ombrix na linha de comandos: gera e importa puzzles, conta soluções, mede a "
                 "dificuldade, dá dicas e verifica jogos gravados (.obx).",
                 "ombrix-cli"};
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    app.set_version_flag("-v,--version", "ombrix-cli " OMBRIX_VERSAO, "Mostra a versão e termina");
    app.require_subcommand(1);
    TraduzirAjuda(app);

    int codigo = 0;
    TArgumentos argumentos;
    RegistarComandos(app, argumentos, codigo, argc, argv);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Escrever(app.help());
    } catch (const CLI::CallForVersion& e) {
        return Escrever(e.what() + std::string("\n"));
    } catch (const EOmbrixSaida& e) {
        std::cerr << e.what() << '\n';
        return SaidaFalhou;
    } catch (const CLI::ParseError& e) {
        std::cerr << "ombrix-cli: utilização inválida — " << MotivoUtilizacao(app, e) << "\n\n";
        std::cerr << app.help(); // the chosen command's help, named in full as --help names it
        return SaidaUtilizacao;
    } catch (const std::exception& e) {
        std::cerr << "ombrix-cli: " << MensagemDeErro(e) << '\n';
        return SaidaFalhou;
    }
    return codigo;
}
