// ombrix-cli: generates, counts, measures, hints and verifies puzzles from the command line.
#include "JsonOmbrix.h"
#include "UnitOmbrixLotePdf.h"
#include "UnitOmbrixPdf.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Exit codes: 0 done, 1 no puzzle or an unreadable file, 2 a usage error.
constexpr int SaidaFalhou = 1;
constexpr int SaidaUtilizacao = 2;

std::optional<TOmbrixDificuldade> NivelDe(const std::string& ATexto) {
    static const std::pair<const char*, TOmbrixDificuldade> nomes[] = {
        {"0", odFacil},
        {"facil", odFacil},
        {"fácil", odFacil},
        {"1", odMedio},
        {"medio", odMedio},
        {"médio", odMedio},
        {"2", odDificil},
        {"dificil", odDificil},
        {"difícil", odDificil},
        {"3", odMuitoDificil},
        {"muito-dificil", odMuitoDificil},
        {"muito-difícil", odMuitoDificil},
    };
    for (const auto& [nome, nivel] : nomes)
        if (ATexto == nome)
            return nivel;
    return std::nullopt;
}

// For CLI11: empty when the text names a level, the reason otherwise.
std::string VerificarNivel(const std::string& ATexto) {
    return NivelDe(ATexto)
               ? std::string()
               : "nível desconhecido: " + ATexto + " (0-3, facil, medio, dificil, muito-dificil)";
}

std::string LinhaSolucao(const TOmbrixMotorProcura& AProcura, std::int32_t ARow,
                         std::int32_t ATamanho) {
    std::string linha;
    for (std::int32_t c = 0; c < ATamanho; ++c) {
        if (c > 0)
            linha += ' ';
        linha += AProcura.SolucaoEncontrada(ARow, c) == csBlack ? 'B' : 'W';
    }
    return linha;
}

void Imprimir(const TJson& AJson) {
    std::cout << AJson.dump(2) << '\n';
}

struct TOpcoesGerar {
    std::int32_t Tamanho = 0;
    std::string Nivel;
    std::optional<std::uint64_t> Semente;
    std::string Saida;
};

int Gerar(const TOpcoesGerar& AOpcoes) {
    TOmbrixEngine engine;
    TOmbrixGerador& gerador = engine.Gerador();
    const std::uint64_t semente = AOpcoes.Semente.value_or(TOmbrixRandom::SementeAleatoria());
    TOmbrixResultadoGeracao resultado;
    const auto board = AOpcoes.Nivel.empty()
                           ? gerador.Gerar(AOpcoes.Tamanho, semente, resultado)
                           : gerador.GerarComDificuldade(AOpcoes.Tamanho, *NivelDe(AOpcoes.Nivel),
                                                         semente, resultado);
    if (board)
        engine.GuardarFicheiro(*board, resultado.Dificuldade, AOpcoes.Saida);
    Imprimir(resultado);
    return board ? 0 : SaidaFalhou;
}

int Contar(const TOmbrixBoard& ABoard) {
    auto nua = ABoard.Clone();
    nua->LimparParaMotor();
    TOmbrixMotorProcura procura;
    const std::int32_t solucoes = procura.ContarSolucoes(*nua, 2);
    TJson json = {{"Solucoes", solucoes},
                  {"Desistiu", procura.Desistiu()},
                  {"Estatisticas", procura.Estatisticas()}};
    if (solucoes > 0) {
        TJson linhas = TJson::array();
        for (std::int32_t r = 0; r < ABoard.Size(); ++r)
            linhas.push_back(LinhaSolucao(procura, r, ABoard.Size()));
        json["Solucao"] = linhas;
    }
    Imprimir(json);
    return 0;
}

int Medir(const TOmbrixBoard& ABoard) {
    TOmbrixGerador gerador;
    const TOmbrixMedidasDificuldade medidas = gerador.Medir(ABoard);
    Imprimir(
        {{"Medidas", medidas},
         {"Dificuldade", static_cast<int>(TOmbrixGerador::Classificar(medidas, ABoard.Size()))}});
    return 0;
}

// Fonts and the PDF writer need a GUI application; without a display, Qt's offscreen platform
// serves. Qt's own warnings stay off stderr, which carries this tool's messages.
std::unique_ptr<QGuiApplication> AplicacaoGrafica(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType ATipo, const QMessageLogContext&, const QString& AMsg) {
        if (ATipo == QtCriticalMsg || ATipo == QtFatalMsg)
            std::cerr << AMsg.toStdString() << '\n';
    });
    return std::make_unique<QGuiApplication>(argc, argv);
}

int ExportarPdf(int& argc, char** argv, const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                const std::string& ASaida) {
    const auto aplicacao = AplicacaoGrafica(argc, argv);
    try {
        ExportarPuzzlePdf(ABoard, ADificuldade, QString::fromStdString(ASaida));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return SaidaFalhou;
    }
    return 0;
}

struct TOpcoesLote {
    std::int32_t Tamanho = 0;
    std::string Nivel;
    bool Progressivo = false;
    std::int32_t Quantidade = 0;
    std::string Titulo;
    std::optional<std::uint64_t> Semente;
    std::string Saida;
};

// The same booklet as the window's "Exportar Lote"; with a seed, the k-th generation call of the
// batch (every attempt counted) takes the (k+1)-th draw of a generator seeded with it.
int ExportarLoteCli(int& argc, char** argv, const TOpcoesLote& AOpcoes) {
    if (AOpcoes.Progressivo == !AOpcoes.Nivel.empty())
        throw CLI::ValidationError("--nivel", "escolha --nivel NIVEL ou --progressivo");
    if (AOpcoes.Progressivo && AOpcoes.Quantidade < QuantidadeMinimaProgressivo)
        throw CLI::ValidationError("--quantidade", "um lote progressivo tem pelo menos 4 puzzles");
    const auto aplicacao = AplicacaoGrafica(argc, argv);

    TConfiguracaoLote configuracao;
    configuracao.Tamanho = AOpcoes.Tamanho;
    configuracao.Quantidade = AOpcoes.Quantidade;
    configuracao.Modo = AOpcoes.Progressivo ? mdlProgressivo : mdlFixa;
    configuracao.Dificuldade = AOpcoes.Progressivo ? odMedio : *NivelDe(AOpcoes.Nivel);
    configuracao.Titulo = QString::fromStdString(AOpcoes.Titulo).trimmed();

    TOmbrixEngine engine;
    std::optional<TOmbrixRandom> sementes;
    if (AOpcoes.Semente)
        sementes.emplace(*AOpcoes.Semente);
    const TResultadoLote resultado = ExportarLote(
        configuracao, QString::fromStdString(AOpcoes.Saida),
        [&](std::int32_t ATamanho, TOmbrixDificuldade ANivel, TOmbrixResultadoGeracao& AResultado) {
            return sementes ? engine.Gerador().GerarComDificuldade(ATamanho, ANivel,
                                                                   sementes->NextUInt(), AResultado)
                            : engine.Gerar(ATamanho, ANivel, AResultado);
        },
        [](const QString& ALinha) { std::cerr << ALinha.toStdString() << '\n'; });
    for (const QString& linha : resultado.Mensagem)
        std::cerr << linha.toStdString() << '\n';
    return resultado.Exportado ? 0 : SaidaFalhou;
}

// Reads the file and runs the command on its board; an unreadable file is reported on one line.
template <typename Comando> int ComFicheiro(const std::string& AFicheiro, Comando&& AComando) {
    TOmbrixEngine engine;
    TOmbrixDificuldade dificuldade;
    std::unique_ptr<TOmbrixBoard> board;
    try {
        board = engine.CarregarFicheiro(AFicheiro, dificuldade);
    } catch (const EOmbrixFicheiro& e) {
        std::cerr << e.what() << '\n';
        return SaidaFalhou;
    }
    return AComando(engine, *board, dificuldade);
}

// The parser's own messages are English; say in Portuguese what kind of mistake it was.
std::string MotivoUtilizacao(const CLI::ParseError& AErro) {
    if (dynamic_cast<const CLI::RequiredError*>(&AErro))
        return "falta um argumento obrigatório.";
    if (dynamic_cast<const CLI::ExtrasError*>(&AErro))
        return "há argumentos a mais.";
    if (dynamic_cast<const CLI::ConversionError*>(&AErro))
        return "um valor não é do tipo esperado.";
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&AErro))
        return "uma opção tem o número de valores errado.";
    if (dynamic_cast<const CLI::ExcludesError*>(&AErro))
        return "há opções que não podem ir juntas.";
    return AErro.what();
}

void TraduzirAjuda(CLI::App& AApp) {
    auto formatador = AApp.get_formatter();
    formatador->label("Usage", "Utilização");
    formatador->label("OPTIONS", "OPÇÕES");
    formatador->label("SUBCOMMAND", "COMANDO");
    formatador->label("SUBCOMMANDS", "COMANDOS");
    formatador->label("REQUIRED", "(obrigatório)");
    formatador->label("Positionals", "Argumentos");
    formatador->label("Options", "Opções");
    formatador->label("Subcommands", "Comandos");
    formatador->label("TEXT", "TEXTO");
    formatador->label("INT", "INTEIRO");
    formatador->label("UINT", "NATURAL");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Ombrix na linha de comandos: gera puzzles, conta soluções, mede a dificuldade, "
                 "dá dicas e verifica jogos gravados (.obx).",
                 "ombrix-cli"};
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    app.require_subcommand(1);
    TraduzirAjuda(app);
    int codigo = 0;

    TOpcoesGerar gerar;
    auto* cmdGerar = app.add_subcommand("gerar", "Gera um puzzle com uma só solução e grava-o")
                         ->group("Comandos");
    cmdGerar->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    cmdGerar->add_option("--tamanho", gerar.Tamanho, "Lado da grelha, de 1 a 15")
        ->required()
        ->check([](const std::string& ATexto) {
            std::int32_t tamanho = 0;
            if (!CLI::detail::lexical_cast(ATexto, tamanho) || tamanho < TamanhoMinimo ||
                tamanho > TamanhoMaximo)
                return "tem de ser um inteiro de 1 a 15, não " + ATexto;
            return std::string();
        });
    cmdGerar
        ->add_option("--nivel", gerar.Nivel,
                     "Nível pedido: 0-3, facil, medio, dificil ou muito-dificil "
                     "(sem ele, um puzzle de qualquer nível)")
        ->check(VerificarNivel);
    cmdGerar->add_option("--semente", gerar.Semente, "Semente (sem ela, uma semente nova)");
    cmdGerar->add_option("--saida", gerar.Saida, "Ficheiro .obx a escrever")->required();
    cmdGerar->callback([&] { codigo = Gerar(gerar); });

    std::string ficheiro;
    auto comandoDeFicheiro = [&](const char* ANome, const char* AAjuda, auto AComando) {
        auto* cmd = app.add_subcommand(ANome, AAjuda)->group("Comandos");
        cmd->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
        cmd->add_option("FICHEIRO", ficheiro, "Jogo gravado (.obx)")->required();
        cmd->callback([&, AComando] { codigo = ComFicheiro(ficheiro, AComando); });
    };
    comandoDeFicheiro(
        "contar", "Conta as soluções dos números do ficheiro (até 2)",
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Contar(b); });
    comandoDeFicheiro(
        "medir", "Mede a dificuldade do puzzle do ficheiro",
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Medir(b); });
    comandoDeFicheiro("dica", "Dá a dica para o estado gravado no ficheiro",
                      [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) {
                          Imprimir(e.Dica(b));
                          return 0;
                      });
    comandoDeFicheiro("verificar", "Verifica o estado gravado no ficheiro",
                      [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) {
                          Imprimir(e.Verificar(b));
                          return 0;
                      });

    std::string saidaPdf;
    auto* cmdPdf = app.add_subcommand("pdf", "Exporta o puzzle do ficheiro e a solução para PDF")
                       ->group("Comandos");
    cmdPdf->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    cmdPdf->add_option("FICHEIRO", ficheiro, "Jogo gravado (.obx)")->required();
    cmdPdf->add_option("--saida", saidaPdf, "Ficheiro PDF a escrever")->required();
    cmdPdf->callback([&] {
        codigo =
            ComFicheiro(ficheiro, [&](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade d) {
                return ExportarPdf(argc, argv, b, d, saidaPdf);
            });
    });

    TOpcoesLote lote;
    auto* cmdLote = app.add_subcommand("lote", "Gera um lote de puzzles e exporta o livro em PDF")
                        ->group("Comandos");
    cmdLote->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    cmdLote->add_option("--tamanho", lote.Tamanho, "Lado da grelha: 7, 9, 12 ou 15")
        ->required()
        ->check([](const std::string& ATexto) {
            for (const std::int32_t tamanho : TamanhosTabuleiro)
                if (ATexto == std::to_string(tamanho))
                    return std::string();
            return "tem de ser 7, 9, 12 ou 15, não " + ATexto;
        });
    auto* opcaoNivel = cmdLote
                           ->add_option("--nivel", lote.Nivel,
                                        "Nível de todos os puzzles: 0-3, facil, medio, dificil "
                                        "ou muito-dificil")
                           ->check(VerificarNivel);
    cmdLote->add_flag("--progressivo", lote.Progressivo, "Níveis de Fácil a Muito Difícil")
        ->excludes(opcaoNivel);
    cmdLote->add_option("--quantidade", lote.Quantidade, "Número de puzzles, de 1 a 40")
        ->required()
        ->check([](const std::string& ATexto) {
            std::int32_t quantidade = 0;
            if (!CLI::detail::lexical_cast(ATexto, quantidade) || quantidade < 1 ||
                quantidade > QuantidadeMaximaLote)
                return "tem de ser um inteiro de 1 a 40, não " + ATexto;
            return std::string();
        });
    cmdLote->add_option("--titulo", lote.Titulo, "Título da capa");
    cmdLote->add_option("--semente", lote.Semente,
                        "Semente: o mesmo livro para a mesma semente (sem ela, sementes novas)");
    cmdLote->add_option("--saida", lote.Saida, "Ficheiro PDF a escrever")->required();
    cmdLote->callback([&] { codigo = ExportarLoteCli(argc, argv, lote); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "ombrix-cli: utilização inválida — " << MotivoUtilizacao(e) << "\n\n";
        const CLI::App* comando =
            app.get_subcommands().empty() ? &app : app.get_subcommands().front();
        std::cerr << comando->help();
        return SaidaUtilizacao;
    } catch (const std::exception& e) {
        std::cerr << "ombrix-cli: " << e.what() << '\n';
        return SaidaFalhou;
    }
    return codigo;
}
