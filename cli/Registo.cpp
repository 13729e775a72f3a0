/*
 * Describes the command line to CLI11, with one function per subcommand and a shared one for the
 * commands that only read a puzzle. Registering runs nothing: it binds options to fields of the
 * one TArgumentos and leaves a callback. When the parser runs, it checks and stores the texts,
 * then tests what each option needs or excludes, and only then calls the callback, which hands the
 * fields to a body and puts its exit code in ACodigo. Numbers stay text and the bodies convert
 * them relying on these checks, so a check and its conversion must change together.
 */
#include "cli/Registo.h"

#include "cli/TextosCli.h"
#include "logic/jogo/Definicoes.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace ombrix {

namespace {

// The subcommand belongs to AApp, so the pointer needs no freeing. A subcommand inherits its
// parent's help flag; setting it again gives it this text.
CLI::App* NovoComando(CLI::App& AApp, const char* ANome, const char* AAjuda) {
    auto* comando = AApp.add_subcommand(ANome, AAjuda)->group("Comandos");
    comando->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    return comando;
}

CLI::Option* OpcaoSemente(CLI::App& AComando, std::string& ASemente, const char* AAjuda) {
    // The range is the whole of uint64, so a check fails only for text that is no such number.
    // SementeDe dereferences its parsed result untested and counts on that; an absent option
    // leaves the text empty, which means no seed.
    return AComando.add_option("--semente", ASemente, AAjuda)
        ->type_name(PalavraNumero)
        ->check(Intervalo<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
}

// The level is read into ANivel once, when the option is checked: before anything (a graphical
// application) can change the locale.
CLI::Option* OpcaoNivel(CLI::App& AComando, std::optional<TOmbrixDificuldade>& ANivel,
                        const std::string& AAjuda) {
    // The check runs before the function, so NivelDe gets only text that VerificarNivel let
    // through. Without the option ANivel stays empty: gerar then takes any level, and lote accepts
    // that only with --progressivo.
    return AComando
        .add_option_function<std::string>(
            "--nivel", [&ANivel](const std::string& ATexto) { ANivel = NivelDe(ATexto); }, AAjuda)
        ->type_name(PalavraNivel)
        ->check(VerificarNivel);
}

// Two ways of running share this command: one game to --saida, or many to --pasta with
// --quantidade. The excludes and needs below keep them apart, and the callback catches the case
// where neither was chosen.
void RegistarGerar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "gerar", "Gera um puzzle com uma só solução e grava-o");
    cmd->add_option("--tamanho", AArgs.Gerar.Tamanho, "Lado da grelha, de 1 a 15")
        ->type_name(PalavraNumero)
        ->required()
        ->check(Intervalo<std::int32_t>(TamanhoMinimo, TamanhoMaximo));
    // Whether the level is possible at the chosen size depends on two options, so Gerar tests it,
    // not this check.
    OpcaoNivel(*cmd, AArgs.Gerar.Nivel,
               "Nível pedido: 0-3, facil, medio, dificil ou muito-dificil "
               "(sem ele, um puzzle de qualquer nível)");
    OpcaoSemente(*cmd, AArgs.Gerar.Semente, "Semente (sem ela, uma semente nova)");
    auto* saida = cmd->add_option("--saida", AArgs.Gerar.Saida, "Ficheiro .obx a escrever")
                      ->type_name(PalavraFicheiro);
    auto* quantidade =
        cmd->add_option("--quantidade", AArgs.Gerar.Quantidade,
                        "Gera vários jogos, o k-ésimo com a semente S + k - 1 (com --pasta)")
            ->type_name(PalavraNumero)
            ->check(Intervalo<std::int32_t>(1, 1000000))
            ->excludes(saida);
    auto* pasta = cmd->add_option("--pasta", AArgs.Gerar.Pasta,
                                  "Pasta onde gravar puzzle-<k>.obx (com --quantidade)")
                      ->type_name("PASTA")
                      ->excludes(saida);
    // Needing the folder is enough: the folder in turn needs --quantidade.
    cmd->add_flag("--substituir", AArgs.Gerar.Substituir,
                  "Substitui os puzzle-<k>.obx que já estejam na pasta (sem ela, a geração nem "
                  "começa)")
        ->needs(pasta);
    // Left empty, GerarVarios asks for the number of hardware threads and takes 1 if the system
    // reports 0.
    cmd->add_option("--fios", AArgs.Gerar.Fios,
                    "Fios de execução para --quantidade (sem ele, um por núcleo)")
        ->type_name(PalavraNumero)
        ->check(Intervalo<std::int32_t>(1, 256))
        ->needs(quantidade);
    // needs works in one direction only, so the pair takes two calls, made here because both
    // options must exist first.
    quantidade->needs(pasta);
    pasta->needs(quantidade);
    // needs and excludes can't demand one of two options, so that is tested here. A folder alone
    // never gets this far. The error is thrown inside the parser and leaves it as a failed check
    // would.
    cmd->callback([&AArgs, &ACodigo] {
        if (AArgs.Gerar.Quantidade.empty() && AArgs.Gerar.Saida.empty())
            throw CLI::ValidationError("--saida",
                                       "falta --saida FICHEIRO (ou --quantidade e --pasta)");
        ACodigo = Gerar(AArgs.Gerar);
    });
}

// APrecisa tells ComFicheiro what the command requires: prNumeros takes the board as read, while
// prJogo first imports a file that holds no game and refuses it unless its solution is unique.
void RegistarComandoDeFicheiro(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, const char* ANome,
                               const char* AAjuda, TPrecisa APrecisa, TComandoDeFicheiro AComando) {
    auto* cmd = NovoComando(AApp, ANome, AAjuda);
    cmd->add_option("FICHEIRO", AArgs.Ficheiro, DescricaoPuzzleLido)->required();
    // APrecisa and AComando are parameters, gone by the time this runs, so they are copied; AArgs
    // and ACodigo are the caller's objects.
    cmd->callback([&AArgs, &ACodigo, APrecisa, AComando] {
        ACodigo = ComFicheiro(AArgs.Ficheiro, APrecisa, AComando);
    });
}

void RegistarLeituras(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    // The limit of 2 is enough to tell a unique solution from several. The lambdas only drop the
    // arguments their body has no use for.
    RegistarComandoDeFicheiro(
        AApp, AArgs, ACodigo, "contar", "Conta as soluções dos números do ficheiro (até 2)",
        prNumeros,
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Contar(b); });
    RegistarComandoDeFicheiro(
        AApp, AArgs, ACodigo, "medir", "Mede a dificuldade do puzzle do ficheiro", prNumeros,
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Medir(b); });
    RegistarComandoDeFicheiro(
        AApp, AArgs, ACodigo, "dica", "Dá a dica para o estado gravado no ficheiro", prJogo,
        [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) { return DarDica(e, b); });
    RegistarComandoDeFicheiro(AApp, AArgs, ACodigo, "verificar",
                              "Verifica o estado gravado no ficheiro", prJogo,
                              [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) {
                                  return VerificarJogo(e, b);
                              });
}

void RegistarExplicar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "explicar",
                            "Explica a solução passo a passo, das regras simples às hipóteses");
    cmd->add_option("FICHEIRO", AArgs.Explicar.Ficheiro, DescricaoPuzzleLido)->required();
    cmd->add_flag("--json", AArgs.Explicar.Json, "Os passos em JSON");
    // Explicar reads the file itself instead of going through ComFicheiro, since it reports
    // numbers without a single solution in its own way, in the JSON too.
    cmd->callback([&AArgs, &ACodigo] { ACodigo = Explicar(AArgs.Explicar); });
}

void RegistarImportar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "importar",
                            "Importa uma grelha de números: conta as soluções, mede a "
                            "dificuldade e, com uma só solução, grava o jogo");
    // Adjacent literals join into one text, so the help speaks of photographs only in a build that
    // reads them.
    cmd->add_option("GRELHA", AArgs.Importar.Grelha,
                    "Ficheiro de texto com N linhas de N números, jogo gravado (.obx)"
#ifdef OMBRIX_COM_FOTO
                    " ou fotografia de um puzzle (PNG, JPEG)"
#endif
                    " (- para a entrada padrão)")
        ->required();
    // Optional: without it the result is still printed and no game is saved.
    cmd->add_option("--saida", AArgs.Importar.Saida, "Ficheiro .obx a escrever")
        ->type_name(PalavraFicheiro);
#ifdef OMBRIX_COM_FOTO
    cmd->add_flag("--json", AArgs.Importar.Json,
                  "Da fotografia, a grelha lida, as casas inseguras e as soluções em JSON (o "
                  "resultado de uma grelha de texto é sempre JSON)");
#endif
    cmd->callback([&AArgs, &ACodigo] { ACodigo = Importar(AArgs.Importar); });
}

// The callbacks run inside the parser, after this function has returned: they capture argv's
// value, never the parameter.
void RegistarPdf(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, int& argc, char** argv) {
    auto* cmd = NovoComando(AApp, "pdf", "Exporta o puzzle do ficheiro e a solução para PDF");
    cmd->add_option("FICHEIRO", AArgs.Ficheiro, DescricaoPuzzleLido)->required();
    cmd->add_flag("--explicada", AArgs.Explicada,
                  "Acrescenta páginas com a solução explicada passo a passo");
    cmd->add_option("--saida", AArgs.SaidaPdf, "Ficheiro PDF a escrever")
        ->type_name(PalavraFicheiro)
        ->required();
    // argc goes by reference all the way to QGuiApplication, which keeps the reference and may
    // change the count.
    cmd->callback([&AArgs, &ACodigo, &argc, argv] {
        // Tested before anything is read, because exporting would replace the input; SaidaEEntrada
        // has already printed the reason.
        if (SaidaEEntrada(AArgs.Ficheiro, AArgs.SaidaPdf)) {
            ACodigo = SaidaFalhou;
            return;
        }
        ACodigo =
            ComFicheiro(AArgs.Ficheiro, prJogo,
                        [&](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade d) {
                            return ExportarPdf(argc, argv, b, d, AArgs.SaidaPdf, AArgs.Explicada);
                        });
    });
}

void RegistarLote(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, int& argc, char** argv) {
    auto* cmd = NovoComando(AApp, "lote", "Gera um lote de puzzles e exporta o livro em PDF");
    cmd->add_option("--tamanho", AArgs.Lote.Tamanho, "Lado da grelha: " + ListaTamanhos())
        ->type_name(PalavraNumero)
        ->required()
        ->check([](const std::string& ATexto) {
            // The sizes are a list, not a range, and the text must match exactly: "05" is refused
            // even where 5 is a size. An empty string tells CLI11 the value is accepted.
            for (const std::int32_t tamanho : TamanhosTabuleiro)
                if (ATexto == std::to_string(tamanho))
                    return std::string();
            return "tem de ser " + ListaTamanhos() + ", não \"" + Citar(ATexto) + "\"";
        });
    auto* opcaoNivel =
        OpcaoNivel(*cmd, AArgs.Lote.Nivel,
                   "Nível de todos os puzzles: 0-3, facil, medio, dificil ou muito-dificil");
    // This forbids both options together; ExportarLoteCli refuses the case with neither, and a
    // progressive batch that is too small.
    cmd->add_flag("--progressivo", AArgs.Lote.Progressivo, "Níveis de Fácil a Muito Difícil")
        ->excludes(opcaoNivel);
    // The limits come from Definicao but the help spells out its own, so a change there must reach
    // this text.
    cmd->add_option("--quantidade", AArgs.Lote.Quantidade, "Número de puzzles, de 1 a 40")
        ->type_name(PalavraNumero)
        ->required()
        ->check(Intervalo<std::int32_t>(Definicao(dfQuantidadeLote).Minimo,
                                        Definicao(dfQuantidadeLote).Maximo));
    cmd->add_option("--titulo", AArgs.Lote.Titulo, "Título da capa")->type_name("TEXTO");
    cmd->add_flag("--explicadas", AArgs.Lote.Explicadas,
                  "Acrescenta, depois das soluções, a solução explicada de cada puzzle");
    OpcaoSemente(*cmd, AArgs.Lote.Semente,
                 "Semente: o mesmo livro para a mesma semente (sem ela, sementes novas)");
    cmd->add_option("--saida", AArgs.Lote.Saida, "Ficheiro PDF a escrever")
        ->type_name(PalavraFicheiro)
        ->required();
    // ExportarLoteCli may throw a CLI::ValidationError, so it has to run in here, where the
    // parser's caller handles such errors.
    cmd->callback(
        [&AArgs, &ACodigo, &argc, argv] { ACodigo = ExportarLoteCli(argc, argv, AArgs.Lote); });
}

} // namespace

// Only pdf and lote get argc and argv, as they alone create a graphical application.
void RegistarComandos(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, int& argc, char** argv) {
    RegistarGerar(AApp, AArgs, ACodigo);
    RegistarLeituras(AApp, AArgs, ACodigo);
    RegistarImportar(AApp, AArgs, ACodigo);
    RegistarExplicar(AApp, AArgs, ACodigo);
    RegistarPdf(AApp, AArgs, ACodigo, argc, argv);
    RegistarLote(AApp, AArgs, ACodigo, argc, argv);
}

} // namespace ombrix
