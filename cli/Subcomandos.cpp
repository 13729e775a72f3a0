#include "cli/Subcomandos.h"

#include "cli/GerarNaPasta.h"
#include "cli/JsonOmbrix.h"
#include "cli/Saida.h"
#include "comandos/AvisosQt.h"
#include "comandos/GerarLote.h"
#include "logic/analise/Explicacao.h"
#include "logic/analise/Veredito.h"
#include "logic/ficheiros/Importar.h"
#include "logic/ficheiros/LerPuzzle.h"
#include "logic/geracao/Aleatorio.h"
#include "logic/jogo/Fachada.h"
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
#include <filesystem>
#include <iostream>
#include <limits>
#include <thread>

namespace ombrix {

namespace {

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

// The puzzle of a file ("-": standard input): a saved game or a grid of numbers.
TPuzzleLido LerPuzzleDe(const std::string& AFicheiro) {
    return LerPuzzle(AFicheiro == "-" ? LerEntradaPadraoLimitada(LimiteFicheiroTexto)
                                      : LerFicheiroLimitado(AFicheiro, LimiteFicheiroTexto),
                     AFicheiro);
}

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

} // namespace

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

std::uint64_t SementeDe(const std::string& ATexto) {
    return ATexto.empty() ? TOmbrixRandom::SementeAleatoria()
                          : *InteiroDecimal<std::uint64_t>(
                                ATexto, 0, std::numeric_limits<std::uint64_t>::max());
}

void ErroNaLinha(const std::string& AMensagem) {
    std::cerr << AMensagem << '\n';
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

// Reads the file and runs the command on its board; a file that cannot serve is reported on one
// line.
int ComFicheiro(const std::string& AFicheiro, TPrecisa APrecisa,
                const TComandoDeFicheiro& AComando) {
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

int DarDica(TOmbrixEngine& AEngine, const TOmbrixBoard& ABoard) {
    Imprimir(AEngine.Dica(ABoard));
    return 0;
}

int VerificarJogo(TOmbrixEngine& AEngine, const TOmbrixBoard& ABoard) {
    Imprimir(AEngine.Verificar(ABoard));
    return 0;
}

// A grid of numbers from a file or standard input: counted, measured and, when it has exactly
// one solution, saved as a game.
int Importar(const TOpcoesImportar& AOpcoes) {
    if (!AOpcoes.Saida.empty() && SaidaEEntrada(AOpcoes.Grelha, AOpcoes.Saida))
        return SaidaFalhou;
    std::unique_ptr<TOmbrixBoard> numeros;
    try {
#ifdef OMBRIX_COM_FOTO
        // A picture is told by its first bytes and may be far larger than any grid; anything
        // else has the bound of a game, said as every command says it.
        const std::string bytes =
            AOpcoes.Grelha == "-"
                ? LerEntradaPadraoLimitada(LimiteFicheiroFoto)
                : LerFicheiroLimitado(AOpcoes.Grelha, [](std::string_view AInicio) {
                      return PareceFoto(AInicio) ? LimiteFicheiroFoto : LimiteFicheiroTexto;
                  });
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
    // Numbers without exactly one solution: the reason goes where every command's goes.
    const bool semJogo = !explicacao.Motivo.empty();
    if (AOpcoes.Json) {
        TJson json = {{"Veredito", veredito.Texto.empty() ? TJson(nullptr) : TJson(veredito)}};
        const TJson passos = explicacao;
        for (const auto& [chave, valor] : passos.items())
            json[chave] = valor;
        Imprimir(json);
    } else if (!semJogo) {
        // The verdict first, a paragraph of its own.
        std::string texto = veredito.Texto.empty() ? "" : veredito.Texto + "\n\n";
        for (const std::string& linha : LinhasExplicacao(explicacao))
            texto += linha + '\n';
        EscreverSaida(texto);
    }
    if (semJogo)
        ErroNaLinha(explicacao.Motivo);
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

} // namespace ombrix
