// ombrix-cli: generates, counts, measures, hints and verifies puzzles from the command line.
#include "cli/GerarNaPasta.h"
#include "cli/JsonOmbrix.h"
#include "cli/Saida.h"
#include "comandos/AvisosQt.h"
#include "comandos/GerarLote.h"
#include "logic/ficheiros/Importar.h"
#include "logic/ficheiros/LerPuzzle.h"
#include "logic/jogo/Definicoes.h"
#include "logic/jogo/Explicacao.h"
#include "logic/jogo/Veredito.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Pdf.h"
#ifdef OMBRIX_COM_FOTO
#include "foto/ImportarFoto.h"
#endif

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QLocale>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace ombrix {

namespace {

// Exit codes: 0 done, 1 no puzzle, an unreadable file or a failed write, 2 a usage error.
constexpr int SaidaFalhou = 1;
constexpr int SaidaUtilizacao = 2;

// The level's ordinal, its ASCII word, or its name in lower case with hyphens ("muito-difícil").
// The names are UTF-8 whatever the locale: only ASCII letters are lowered, never by the C library,
// which in a single-byte locale would change the bytes of "í".
std::optional<TOmbrixDificuldade> NivelDe(const std::string& ATexto) {
    for (std::size_t i = 0; i < NomesDificuldade.size(); ++i) {
        std::string nome(NomesDificuldade[i]);
        for (char& ch : nome)
            ch = ch == ' ' ? '-' : ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        if (ATexto == std::to_string(i) || ATexto == PalavrasDificuldade[i] || ATexto == nome)
            return static_cast<TOmbrixDificuldade>(i);
    }
    return std::nullopt;
}

// For CLI11: empty when the text names a level, the reason otherwise.
std::string VerificarNivel(const std::string& ATexto) {
    return NivelDe(ATexto) ? std::string()
                           : "nível desconhecido: " + Citar(ATexto) +
                                 " (0-3, facil, medio, dificil, muito-dificil)";
}

// Plain decimal digits only (no sign, no base prefix, no blanks) within the range.
template <typename T>
std::optional<T> InteiroDecimal(const std::string& ATexto, T AMinimo, T AMaximo) {
    T valor{};
    const char* fim = ATexto.data() + ATexto.size();
    if (ATexto.empty() || ATexto.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto [lido, erro] = std::from_chars(ATexto.data(), fim, valor);
    if (erro != std::errc{} || lido != fim || valor < AMinimo || valor > AMaximo)
        return std::nullopt;
    return valor;
}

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

std::uint64_t SementeDe(const std::string& ATexto) {
    return ATexto.empty() ? TOmbrixRandom::SementeAleatoria()
                          : *InteiroDecimal<std::uint64_t>(
                                ATexto, 0, std::numeric_limits<std::uint64_t>::max());
}

// A solution's rows as "W B W …"; AEstado gives a cell's state.
template <typename Estado> TJson LinhasSolucao(std::int32_t ATamanho, Estado AEstado) {
    TJson linhas = TJson::array();
    for (std::int32_t r = 0; r < ATamanho; ++r) {
        std::string linha;
        for (std::int32_t c = 0; c < ATamanho; ++c) {
            if (c > 0)
                linha += ' ';
            linha += AEstado(r, c) == csBlack ? 'B' : 'W';
        }
        linhas.push_back(linha);
    }
    return linhas;
}

void Imprimir(const TJson& AJson) {
    EscreverSaida(AJson.dump(2) + '\n');
}

void ErroNaLinha(const std::string& AMensagem) {
    std::cerr << AMensagem << '\n';
}

// Fonts and the PDF writer need a GUI application, but this tool never opens a window: Qt's
// offscreen platform serves whatever display the environment names. Qt's own warnings stay off
// stderr, which carries this tool's messages; numbers are written as its Portuguese words are
// ("0,5"), whatever the locale.
std::unique_ptr<QGuiApplication> AplicacaoGrafica(int& argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CalarAvisosQt();
    return std::make_unique<QGuiApplication>(argc, argv);
}

// An output that is the input file, however spelled, would replace what is being read: refused,
// with the reason on stderr. Standard input is the file it was redirected from.
bool SaidaEEntrada(const std::string& AEntrada, const std::string& ASaida) {
    if (!MesmoFicheiro(AEntrada == "-" ? "/dev/stdin" : AEntrada, ASaida))
        return false;
    ErroNaLinha(Formatar("Não foi possível escrever \"%s\": é o próprio ficheiro de entrada.",
                         Citar(ASaida, 200).c_str()));
    return true;
}

// The puzzle of a file ("-": standard input): a saved game or a grid of numbers.
TPuzzleLido LerPuzzleDe(const std::string& AFicheiro) {
    return LerPuzzle(AFicheiro == "-" ? LerEntradaPadraoLimitada(LimiteFicheiroTexto)
                                      : LerFicheiroLimitado(AFicheiro, LimiteFicheiroTexto),
                     AFicheiro);
}

// What a command needs of the puzzle: its numbers, or a game with its solution (a grid becomes
// one when it has exactly one solution).
enum TPrecisa : std::uint8_t { prNumeros, prJogo };

// Reads the file and runs the command on its board; a file that cannot serve is reported on one
// line.
template <typename Comando>
int ComFicheiro(const std::string& AFicheiro, TPrecisa APrecisa, Comando&& AComando) {
    TPuzzleLido puzzle;
    try {
        puzzle = LerPuzzleDe(AFicheiro);
    } catch (const std::exception& e) {
        ErroNaLinha(MensagemDeErro(e));
        return SaidaFalhou;
    }
    if (APrecisa == prJogo && !puzzle.Jogo) {
        TOmbrixImportacao importacao = Importar(*puzzle.Board);
        if (!importacao.Unica()) {
            ErroNaLinha(importacao.Motivo());
            return SaidaFalhou;
        }
        puzzle.Board = std::move(importacao.Board);
        puzzle.Dificuldade = importacao.Dificuldade;
    }
    TOmbrixEngine engine;
    return AComando(engine, *puzzle.Board, puzzle.Dificuldade);
}

// ------------------------------------------------------------------ subcommands

struct TOpcoesGerar {
    std::string Tamanho;
    std::optional<TOmbrixDificuldade> Nivel; // read once, as the option is checked
    std::string Semente;
    std::string Saida;
    // Many games: puzzle-<k>.obx in the folder, over threads.
    std::string Quantidade;
    std::string Pasta;
    std::string Fios;
    bool Substituir = false;
};

// The games k = 1..Q with seeds S..S+Q-1, written as puzzle-<k>.obx (k zero-padded to Q's width),
// one JSON line each on stdout in the order of k.
int GerarVarios(const TOpcoesGerar& AOpcoes, std::int32_t ATamanho, std::uint64_t ASemente) {
    std::error_code erro;
    if (!std::filesystem::is_directory(AOpcoes.Pasta, erro)) {
        ErroNaLinha(Formatar("Não foi possível escrever na pasta \"%s\": %s.",
                             Citar(AOpcoes.Pasta, 200).c_str(),
                             erro ? MotivoSistema(erro.value()).c_str() : "não é uma pasta"));
        return SaidaFalhou;
    }
    TPedidoPasta pedido;
    pedido.Tamanho = ATamanho;
    pedido.Nivel = AOpcoes.Nivel;
    pedido.Semente = ASemente;
    pedido.Quantidade = std::stoi(AOpcoes.Quantidade);
    pedido.Fios = AOpcoes.Fios.empty()
                      ? static_cast<std::int32_t>(std::max(1U, std::thread::hardware_concurrency()))
                      : std::stoi(AOpcoes.Fios);
    pedido.Pasta = AOpcoes.Pasta;
    pedido.Substituir = AOpcoes.Substituir;
    return GerarNaPasta(pedido);
}

int Gerar(const TOpcoesGerar& AOpcoes) {
    TOmbrixEngine engine;
    TOmbrixGerador& gerador = engine.Gerador();
    const std::int32_t tamanho = std::stoi(AOpcoes.Tamanho);
    const std::uint64_t semente = SementeDe(AOpcoes.Semente);
    if (AOpcoes.Nivel) {
        if (const std::string motivo = TOmbrixGerador::NivelImpossivel(tamanho, *AOpcoes.Nivel);
            !motivo.empty()) {
            ErroNaLinha(motivo);
            return SaidaFalhou;
        }
    }
    if (!AOpcoes.Quantidade.empty())
        return GerarVarios(AOpcoes, tamanho, semente);
    TOmbrixResultadoGeracao resultado;
    const auto board =
        AOpcoes.Nivel ? gerador.GerarComDificuldade(tamanho, *AOpcoes.Nivel, semente, resultado)
                      : gerador.Gerar(tamanho, semente, resultado);
    if (board) {
        try {
            engine.GuardarFicheiro(*board, resultado.Dificuldade, AOpcoes.Saida);
        } catch (const std::exception& e) {
            ErroNaLinha(MensagemDeErro(e));
            return SaidaFalhou;
        }
    }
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
    if (solucoes > 0)
        json["Solucao"] = LinhasSolucao(ABoard.Size(), [&](std::int32_t r, std::int32_t c) {
            return procura.SolucaoEncontrada(r, c);
        });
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

struct TOpcoesImportar {
    std::string Grelha;
    std::string Saida;
    bool Json = false;
};

// The game's file, when one was asked for: 0 once written, 1 with the reason.
int GuardarImportado(const TOmbrixImportacao& AImportacao, const std::string& ASaida) {
    if (ASaida.empty())
        return 0;
    try {
        TOmbrixEngine().GuardarFicheiro(*AImportacao.Board, AImportacao.Dificuldade, ASaida);
    } catch (const std::exception& e) {
        ErroNaLinha(MensagemDeErro(e));
        return SaidaFalhou;
    }
    return 0;
}

// The count of a grid's solutions and, when unique, its measures and solution.
TJson JsonImportacao(const TOmbrixImportacao& AImportacao) {
    TJson json = {{"Solucoes", AImportacao.Solucoes},
                  {"Desistiu", AImportacao.Desistiu},
                  {"Estatisticas", AImportacao.Estatisticas}};
    if (AImportacao.Unica()) {
        const TOmbrixBoard& board = *AImportacao.Board;
        json["Medidas"] = AImportacao.Medidas;
        json["Dificuldade"] = static_cast<int>(AImportacao.Dificuldade);
        json["Solucao"] = LinhasSolucao(
            board.Size(), [&](std::int32_t r, std::int32_t c) { return board.GetSolution(r, c); });
    }
    return json;
}

#ifdef OMBRIX_COM_FOTO
// The grid read from a picture as text to mend and import: "?" where nothing was read.
std::string GrelhaLida(const TFotoLida& AFoto) {
    std::string texto;
    for (std::int32_t r = 0; r < AFoto.Tamanho; ++r)
        for (std::int32_t c = 0; c < AFoto.Tamanho; ++c) {
            const std::int32_t valor = AFoto.Celulas[r * AFoto.Tamanho + c].Valor;
            texto +=
                (valor > 0 ? std::to_string(valor) : "?") + (c + 1 < AFoto.Tamanho ? " " : "\n");
        }
    return texto;
}

TJson JsonFoto(const TFotoImportada& AImportada) {
    const TFotoLida& foto = AImportada.Foto;
    if (!foto.Lida())
        return {{"Motivo", foto.Motivo}};
    TJson grelha = TJson::array();
    for (std::int32_t r = 0; r < foto.Tamanho; ++r) {
        TJson linha = TJson::array();
        for (std::int32_t c = 0; c < foto.Tamanho; ++c)
            linha.push_back(foto.Celulas[r * foto.Tamanho + c].Valor);
        grelha.push_back(linha);
    }
    TJson inseguras = TJson::array();
    for (const std::int32_t i : foto.Inseguras())
        inseguras.push_back({{"Linha", i / foto.Tamanho + 1},
                             {"Coluna", i % foto.Tamanho + 1},
                             {"Valor", foto.Celulas[i].Valor},
                             {"Confianca", foto.Celulas[i].Confianca}});
    TJson json = {{"Tamanho", foto.Tamanho}, {"Grelha", grelha}, {"Inseguras", inseguras}};
    json.update(AImportada.Contada ? JsonImportacao(AImportada.Importacao)
                                   : TJson{{"Solucoes", nullptr}});
    if (!AImportada.Jogo())
        json["Motivo"] = AImportada.Motivo();
    return json;
}

// The decoders of PNG and JPEG write their own English warnings on stderr, which carries this
// tool's messages: while a picture is decoded, stderr goes to /dev/null.
class TSilencioStderr {
public:
    TSilencioStderr() {
        std::fflush(stderr);
        const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (FGuardado >= 0 && nulo >= 0)
            ::dup2(nulo, STDERR_FILENO);
        if (nulo >= 0)
            ::close(nulo);
    }
    ~TSilencioStderr() {
        std::fflush(stderr);
        if (FGuardado >= 0) {
            ::dup2(FGuardado, STDERR_FILENO);
            ::close(FGuardado);
        }
    }
    TSilencioStderr(const TSilencioStderr&) = delete;
    TSilencioStderr& operator=(const TSilencioStderr&) = delete;

private:
    int FGuardado = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// A picture: its grid printed (as text, or in JSON), a game only when every cell is sure and the
// solution unique.
int ImportarImagem(std::string_view ABytes, const TOpcoesImportar& AOpcoes) {
    const TFotoImportada importada = [&] {
        const TSilencioStderr silencio;
        return ImportarFoto(ABytes);
    }();
    if (AOpcoes.Json)
        Imprimir(JsonFoto(importada));
    else if (importada.Foto.Lida())
        EscreverSaida(GrelhaLida(importada.Foto));
    if (!importada.Jogo()) {
        ErroNaLinha(importada.Motivo());
        return SaidaFalhou;
    }
    return GuardarImportado(importada.Importacao, AOpcoes.Saida);
}
#endif

// A grid of numbers from a file or standard input: counted, measured and, when it has exactly
// one solution, saved as a game.
int Importar(const TOpcoesImportar& AOpcoes) {
    if (!AOpcoes.Saida.empty() && SaidaEEntrada(AOpcoes.Grelha, AOpcoes.Saida))
        return SaidaFalhou;
    std::unique_ptr<TOmbrixBoard> numeros;
    try {
#ifdef OMBRIX_COM_FOTO
        // A picture is told by its first bytes and may be far larger than any grid.
        const std::string bytes = AOpcoes.Grelha == "-"
                                      ? LerEntradaPadraoLimitada(LimiteFicheiroFoto)
                                      : LerFicheiroLimitado(AOpcoes.Grelha, LimiteFicheiroFoto);
        if (PareceFoto(bytes))
            return ImportarImagem(bytes, AOpcoes);
        if (bytes.size() > LimiteFicheiroTexto)
            RecusarDemasiadoGrande(AOpcoes.Grelha, LimiteFicheiroTexto);
        numeros = LerPuzzle(bytes, AOpcoes.Grelha).Board;
#else
        numeros = LerPuzzleDe(AOpcoes.Grelha).Board;
#endif
    } catch (const std::exception& e) {
        ErroNaLinha(MensagemDeErro(e));
        return SaidaFalhou;
    }
    const TOmbrixImportacao importacao = Importar(*numeros);
    Imprimir(JsonImportacao(importacao));
    if (!importacao.Unica()) {
        ErroNaLinha(importacao.Motivo());
        return SaidaFalhou;
    }
    return GuardarImportado(importacao, AOpcoes.Saida);
}

struct TOpcoesExplicar {
    std::string Ficheiro;
    bool Json = false;
};

// The solution explained step by step: 0 when the walk reaches the end, 1 when it stops before.
int Explicar(const TOpcoesExplicar& AOpcoes) {
    std::unique_ptr<TOmbrixBoard> numeros;
    try {
        numeros = LerPuzzleDe(AOpcoes.Ficheiro).Board;
    } catch (const std::exception& e) {
        ErroNaLinha(MensagemDeErro(e));
        return SaidaFalhou;
    }
    const TExplicacao explicacao = ExplicarSolucao(*numeros);
    const TVeredito veredito = VereditoPuzzle(*numeros, explicacao);
    if (AOpcoes.Json) {
        TJson json = {{"Veredito", veredito.Texto.empty() ? TJson(nullptr) : TJson(veredito)}};
        const TJson passos = explicacao;
        for (const auto& [chave, valor] : passos.items())
            json[chave] = valor;
        Imprimir(json);
    } else {
        // The verdict first, a paragraph of its own.
        std::string texto = veredito.Texto.empty() ? "" : veredito.Texto + "\n\n";
        for (const std::string& linha : LinhasExplicacao(explicacao))
            texto += linha + '\n';
        EscreverSaida(texto);
    }
    return explicacao.Completa ? 0 : SaidaFalhou;
}

int ExportarPdf(int& argc, char** argv, const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                const std::string& ASaida, bool AExplicada) {
    const auto aplicacao = AplicacaoGrafica(argc, argv);
    try {
        ExportarPuzzlePdf(ABoard, ADificuldade, ASaida, AExplicada);
    } catch (const std::exception& e) {
        ErroNaLinha(MensagemDeErro(e));
        return SaidaFalhou;
    }
    return 0;
}

struct TOpcoesLote {
    std::string Tamanho;
    std::optional<TOmbrixDificuldade> Nivel; // read once, as the option is checked
    bool Progressivo = false;
    std::string Quantidade;
    std::string Titulo;
    bool Explicadas = false;
    std::string Semente;
    std::string Saida;
};

// The same booklet as the window's "Exportar Lote"; with a seed, the k-th generation call of the
// batch (every attempt counted) takes the (k+1)-th draw of a generator seeded with it.
int ExportarLoteCli(int& argc, char** argv, const TOpcoesLote& AOpcoes) {
    const std::int32_t quantidade = std::stoi(AOpcoes.Quantidade);
    if (AOpcoes.Progressivo == AOpcoes.Nivel.has_value())
        throw CLI::ValidationError("--nivel", "escolha --nivel NIVEL ou --progressivo");
    if (AOpcoes.Progressivo && quantidade < QuantidadeMinimaProgressivo)
        throw CLI::ValidationError("--quantidade", "um lote progressivo tem pelo menos 4 puzzles");
    const auto aplicacao = AplicacaoGrafica(argc, argv);

    TConfiguracaoLote configuracao;
    configuracao.Tamanho = std::stoi(AOpcoes.Tamanho);
    configuracao.Quantidade = quantidade;
    configuracao.Modo = AOpcoes.Progressivo ? mdlProgressivo : mdlFixa;
    configuracao.Dificuldade = AOpcoes.Nivel.value_or(odMedio);
    configuracao.Titulo = QString::fromStdString(AOpcoes.Titulo).trimmed();
    configuracao.Explicadas = AOpcoes.Explicadas;

    TOmbrixEngine engine;
    std::optional<TOmbrixRandom> sementes;
    if (!AOpcoes.Semente.empty())
        sementes.emplace(SementeDe(AOpcoes.Semente));
    const TResultadoLote resultado = GerarEExportarLote(
        configuracao, AOpcoes.Saida,
        [&](std::int32_t ATamanho, TOmbrixDificuldade ANivel, TOmbrixResultadoGeracao& AResultado) {
            return sementes ? engine.Gerador().GerarComDificuldade(ATamanho, ANivel,
                                                                   sementes->NextUInt(), AResultado)
                            : engine.Gerar(ATamanho, ANivel, AResultado);
        },
        [](const QString& ALinha) { ErroNaLinha(ALinha.toStdString()); });
    for (const QString& linha : resultado.Mensagem)
        ErroNaLinha(linha.toStdString());
    return resultado.Exportado ? 0 : SaidaFalhou;
}

// ------------------------------------------------------------------ the parser

// The parser's own messages are English; say in Portuguese what kind of mistake it was. A word
// the parser did not know is named first: it is the likelier mistake than anything it then missed.
std::string MotivoUtilizacao(const CLI::App& AApp, const CLI::ParseError& AErro) {
    const std::vector<std::string> sobras = AApp.remaining(true);
    if (!sobras.empty()) {
        const std::string& palavra = sobras.front();
        if (palavra.size() > 1 && palavra.front() == '-')
            return "opção desconhecida: \"" + Citar(palavra) + "\".";
        if (AApp.get_subcommands().empty())
            return "comando desconhecido: \"" + Citar(palavra) + "\".";
        return "argumento a mais: \"" + Citar(palavra) + "\".";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&AErro))
        return "falta um argumento obrigatório.";
    if (dynamic_cast<const CLI::ExtrasError*>(&AErro))
        return "há argumentos a mais.";
    if (dynamic_cast<const CLI::ConversionError*>(&AErro))
        return "um valor não é do tipo esperado.";
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&AErro))
        return "uma opção tem o número de valores errado.";
    if (dynamic_cast<const CLI::ExcludesError*>(&AErro)) {
        // The parser says "--a excludes --b".
        const std::string mensagem = AErro.what();
        const std::size_t exclui = mensagem.find(" excludes ");
        if (exclui != std::string::npos)
            return mensagem.substr(0, exclui) + " não pode ir com " + mensagem.substr(exclui + 10) +
                   ".";
        return "há opções que não podem ir juntas.";
    }
    if (dynamic_cast<const CLI::RequiresError*>(&AErro)) {
        // The parser says "--a requires --b".
        const std::string mensagem = AErro.what();
        const std::size_t requer = mensagem.find(" requires ");
        if (requer != std::string::npos)
            return mensagem.substr(0, requer) + " precisa de " + mensagem.substr(requer + 10) + ".";
        return "uma opção precisa de outra.";
    }
    return AErro.what();
}

// CLI11's help glues "Excludes: --x" to an option's value word and pads its columns by bytes,
// so that an accented value word ("NÍVEL") shifts the description; here the exclusion follows the
// description and the columns are padded by characters.
class TFormatador : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* AOpcao, bool APosicional) const override {
        // A positional's name is its value word already.
        const std::string nome = "  " + make_option_name(AOpcao, APosicional) +
                                 (!APosicional             ? make_option_opts(AOpcao)
                                  : AOpcao->get_required() ? " " + get_label("REQUIRED")
                                                           : std::string());
        const std::size_t largura = get_column_width();
        const std::size_t caracteres = static_cast<std::size_t>(
            std::count_if(nome.begin(), nome.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
        const std::string descricao = make_option_desc(AOpcao);
        if (descricao.empty())
            return nome + "\n";
        if (caracteres >= largura)
            return nome + "\n" + std::string(largura, ' ') + descricao + "\n";
        return nome + std::string(largura - caracteres, ' ') + descricao + "\n";
    }

    std::string make_option_opts(const CLI::Option* AOpcao) const override {
        std::string texto;
        if (AOpcao->get_type_size() != 0) {
            if (!AOpcao->get_type_name().empty())
                texto += " " + get_label(AOpcao->get_type_name());
            if (AOpcao->get_required())
                texto += " " + get_label("REQUIRED");
        }
        return texto;
    }

    std::string make_option_desc(const CLI::Option* AOpcao) const override {
        std::string texto = AOpcao->get_description();
        const auto& exclui = AOpcao->get_excludes();
        for (auto i = exclui.begin(); i != exclui.end(); ++i)
            texto += (i == exclui.begin() ? "; não vai com " : ", ") + (*i)->get_name();
        return texto;
    }
};

void TraduzirAjuda(CLI::App& AApp) {
    AApp.formatter(std::make_shared<TFormatador>());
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
}

// The words that stand for an option's value in the help.
constexpr const char* PalavraNumero = "NÚMERO";
constexpr const char* PalavraNivel = "NÍVEL";
constexpr const char* PalavraFicheiro = "FICHEIRO";

constexpr const char* DescricaoPuzzleLido =
    "Jogo gravado (.obx) ou grelha de números (- para a entrada padrão)";

CLI::App* NovoComando(CLI::App& AApp, const char* ANome, const char* AAjuda) {
    auto* comando = AApp.add_subcommand(ANome, AAjuda)->group("Comandos");
    comando->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    return comando;
}

CLI::Option* OpcaoSemente(CLI::App& AComando, std::string& ASemente, const char* AAjuda) {
    return AComando.add_option("--semente", ASemente, AAjuda)
        ->type_name(PalavraNumero)
        ->check(Intervalo<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
}

// The level is read into ANivel once, when the option is checked: before anything (a graphical
// application) can change the locale.
CLI::Option* OpcaoNivel(CLI::App& AComando, std::optional<TOmbrixDificuldade>& ANivel,
                        const std::string& AAjuda) {
    return AComando
        .add_option_function<std::string>(
            "--nivel", [&ANivel](const std::string& ATexto) { ANivel = NivelDe(ATexto); }, AAjuda)
        ->type_name(PalavraNivel)
        ->check(VerificarNivel);
}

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

void RegistarGerar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "gerar", "Gera um puzzle com uma só solução e grava-o");
    cmd->add_option("--tamanho", AArgs.Gerar.Tamanho, "Lado da grelha, de 1 a 15")
        ->type_name(PalavraNumero)
        ->required()
        ->check(Intervalo<std::int32_t>(TamanhoMinimo, TamanhoMaximo));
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
    cmd->add_flag("--substituir", AArgs.Gerar.Substituir,
                  "Substitui os puzzle-<k>.obx que já estejam na pasta (sem ela, a geração nem "
                  "começa)")
        ->needs(pasta);
    cmd->add_option("--fios", AArgs.Gerar.Fios,
                    "Fios de execução para --quantidade (sem ele, um por núcleo)")
        ->type_name(PalavraNumero)
        ->check(Intervalo<std::int32_t>(1, 256))
        ->needs(quantidade);
    quantidade->needs(pasta);
    pasta->needs(quantidade);
    cmd->callback([&AArgs, &ACodigo] {
        if (AArgs.Gerar.Quantidade.empty() && AArgs.Gerar.Saida.empty())
            throw CLI::ValidationError("--saida",
                                       "falta --saida FICHEIRO (ou --quantidade e --pasta)");
        ACodigo = Gerar(AArgs.Gerar);
    });
}

template <typename Comando>
void RegistarComandoDeFicheiro(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo, const char* ANome,
                               const char* AAjuda, TPrecisa APrecisa, Comando AComando) {
    auto* cmd = NovoComando(AApp, ANome, AAjuda);
    cmd->add_option("FICHEIRO", AArgs.Ficheiro, DescricaoPuzzleLido)->required();
    cmd->callback([&AArgs, &ACodigo, APrecisa, AComando] {
        ACodigo = ComFicheiro(AArgs.Ficheiro, APrecisa, AComando);
    });
}

void RegistarLeituras(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    RegistarComandoDeFicheiro(
        AApp, AArgs, ACodigo, "contar", "Conta as soluções dos números do ficheiro (até 2)",
        prNumeros,
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Contar(b); });
    RegistarComandoDeFicheiro(
        AApp, AArgs, ACodigo, "medir", "Mede a dificuldade do puzzle do ficheiro", prNumeros,
        [](TOmbrixEngine&, const TOmbrixBoard& b, TOmbrixDificuldade) { return Medir(b); });
    RegistarComandoDeFicheiro(AApp, AArgs, ACodigo, "dica",
                              "Dá a dica para o estado gravado no ficheiro", prJogo,
                              [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) {
                                  Imprimir(e.Dica(b));
                                  return 0;
                              });
    RegistarComandoDeFicheiro(AApp, AArgs, ACodigo, "verificar",
                              "Verifica o estado gravado no ficheiro", prJogo,
                              [](TOmbrixEngine& e, const TOmbrixBoard& b, TOmbrixDificuldade) {
                                  Imprimir(e.Verificar(b));
                                  return 0;
                              });
}

void RegistarExplicar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "explicar",
                            "Explica a solução passo a passo, das regras simples às hipóteses");
    cmd->add_option("FICHEIRO", AArgs.Explicar.Ficheiro, DescricaoPuzzleLido)->required();
    cmd->add_flag("--json", AArgs.Explicar.Json, "Os passos em JSON");
    cmd->callback([&AArgs, &ACodigo] { ACodigo = Explicar(AArgs.Explicar); });
}

void RegistarImportar(CLI::App& AApp, TArgumentos& AArgs, int& ACodigo) {
    auto* cmd = NovoComando(AApp, "importar",
                            "Importa uma grelha de números: conta as soluções, mede a "
                            "dificuldade e, com uma só solução, grava o jogo");
    cmd->add_option("GRELHA", AArgs.Importar.Grelha,
                    "Ficheiro de texto com N linhas de N números, jogo gravado (.obx)"
#ifdef OMBRIX_COM_FOTO
                    " ou fotografia de um puzzle (PNG, JPEG)"
#endif
                    " (- para a entrada padrão)")
        ->required();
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
    cmd->callback([&AArgs, &ACodigo, &argc, argv] {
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
            for (const std::int32_t tamanho : TamanhosTabuleiro)
                if (ATexto == std::to_string(tamanho))
                    return std::string();
            return "tem de ser " + ListaTamanhos() + ", não \"" + Citar(ATexto) + "\"";
        });
    auto* opcaoNivel =
        OpcaoNivel(*cmd, AArgs.Lote.Nivel,
                   "Nível de todos os puzzles: 0-3, facil, medio, dificil ou muito-dificil");
    cmd->add_flag("--progressivo", AArgs.Lote.Progressivo, "Níveis de Fácil a Muito Difícil")
        ->excludes(opcaoNivel);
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
    cmd->callback(
        [&AArgs, &ACodigo, &argc, argv] { ACodigo = ExportarLoteCli(argc, argv, AArgs.Lote); });
}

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
    RegistarGerar(app, argumentos, codigo);
    RegistarLeituras(app, argumentos, codigo);
    RegistarImportar(app, argumentos, codigo);
    RegistarExplicar(app, argumentos, codigo);
    RegistarPdf(app, argumentos, codigo, argc, argv);
    RegistarLote(app, argumentos, codigo, argc, argv);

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
