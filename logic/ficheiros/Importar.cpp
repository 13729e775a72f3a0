/*
 * Turns text into a square board of numbers and finds out whether that board makes a playable
 * puzzle. LerGrelha splits the text into lines and words, checks them and fills the board; the
 * line number travels along so that a fault can name its place. Importar takes such a board,
 * counts its solutions and builds a measured game when there is exactly one. CelulasEmDisputa
 * searches for two solutions and reports where they differ. Both work on clones, so the caller's
 * board stays as it was.
 */
#include "logic/ficheiros/Importar.h"

#include "logic/ficheiros/Codificacao.h"
#include "logic/ficheiros/FormatoImagem.h"
#include "logic/sistema/Formatar.h"

#include <charconv>
#include <vector>

namespace ombrix {

namespace {

constexpr std::string_view Separadores = " \t,;";

// The text's lines, whatever their endings, numbered from 1.
std::vector<std::string_view> Linhas(std::string_view ATexto) {
    // The lines are views into ATexto, which must outlive them. CR LF counts as one ending, so
    // numbering does not skip. Text that ends in a line break yields a last empty line, and empty
    // text yields one empty line.
    std::vector<std::string_view> linhas;
    std::size_t inicio = 0;
    while (inicio <= ATexto.size()) {
        const std::size_t fim = ATexto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) {
            linhas.push_back(ATexto.substr(inicio));
            break;
        }
        linhas.push_back(ATexto.substr(inicio, fim - inicio));
        inicio = fim + (ATexto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
    }
    return linhas;
}

// A run of separators counts as one, so "3, 4" and "3,,4" both give two words, and separators at
// either end add none.
std::vector<std::string_view> Palavras(std::string_view ALinha) {
    std::vector<std::string_view> palavras;
    std::size_t inicio = ALinha.find_first_not_of(Separadores);
    while (inicio != std::string_view::npos) {
        const std::size_t fim = ALinha.find_first_of(Separadores, inicio);
        palavras.push_back(
            ALinha.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
        inicio = fim == std::string_view::npos ? fim : ALinha.find_first_not_of(Separadores, fim);
    }
    return palavras;
}

bool SoAlgarismos(std::string_view APalavra) {
    return !APalavra.empty() && APalavra.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits with an optional minus sign: a negative number is a number, outside the range.
bool Inteiro(std::string_view APalavra) {
    // A lone "-" leaves nothing after the sign and is refused by SoAlgarismos, as is a leading
    // "+".
    return SoAlgarismos(APalavra.substr(APalavra.starts_with('-') ? 1 : 0));
}

[[noreturn]] void Falhar(std::size_t ALinha, const std::string& AMotivo) {
    throw EOmbrixGrelha(Formatar("Linha %zu: %s", ALinha, AMotivo.c_str()));
}

std::string TantosNumeros(std::size_t AQuantos) {
    return Contagem(static_cast<long long>(AQuantos), "número", "números");
}

std::string TantasLinhas(std::size_t AQuantas) {
    return Contagem(static_cast<long long>(AQuantas), "linha", "linhas");
}

const std::string AteQuinze = "Ombrix joga grelhas até 15 × 15.";

// One row's numbers as written; a lone run of two or more digits is a row of one-digit numbers.
std::vector<std::string_view> Numeros(std::string_view ALinha, std::size_t ANumero) {
    std::vector<std::string_view> palavras = Palavras(ALinha);
    // "1234" becomes 1, 2, 3, 4, while a single digit stays one word. The size limit is tested
    // first, so 16 digits are told the grid is too large and 12 digits that separators are needed.
    if (palavras.size() == 1 && palavras[0].size() > 1 && SoAlgarismos(palavras[0])) {
        const std::string_view algarismos = palavras[0];
        if (algarismos.size() > static_cast<std::size_t>(TamanhoMaximo))
            Falhar(ANumero, "tem " +
                                Contagem(static_cast<long long>(algarismos.size()), "algarismo",
                                         "algarismos") +
                                ". " + AteQuinze);
        if (algarismos.size() > 9)
            Falhar(ANumero, "algarismos sem separadores só servem grelhas até 9 × 9; separe os "
                            "números com espaços.");
        palavras.clear();
        for (std::size_t i = 0; i < algarismos.size(); ++i)
            palavras.push_back(algarismos.substr(i, 1));
        return palavras;
    }
    for (const std::string_view palavra : palavras)
        if (!Inteiro(palavra))
            Falhar(ANumero, Formatar("\"%s\" não é um número.", Citar(palavra).c_str()));
    return palavras;
}

// The number, when it lies in 1..ATamanho.
std::int32_t Valor(std::string_view APalavra, std::size_t ATamanho, std::size_t ANumero) {
    std::int32_t valor = 0;
    const auto [fim, erro] =
        std::from_chars(APalavra.data(), APalavra.data() + APalavra.size(), valor);
    // The word has passed Inteiro, so a conversion error here means a number too large for 32
    // bits, such as 99999999999. It gets the same message as 0, -3 or anything above the grid's
    // size.
    if (erro != std::errc{} || fim != APalavra.data() + APalavra.size() || valor < 1 ||
        static_cast<std::size_t>(valor) > ATamanho)
        Falhar(ANumero, "o número " + Citar(APalavra) +
                            Formatar(" está fora do intervalo de 1 a %zu.", ATamanho));
    return valor;
}

} // namespace

std::unique_ptr<TOmbrixBoard> LerGrelha(std::string_view ABytes) {
    // A picture's bytes would be reported as a line that is not a number.
    if (const std::string_view formato = FormatoImagem(ABytes); !formato.empty())
        throw EOmbrixGrelha(
            FormatoLegivel(formato)
                ? Formatar("É uma imagem %.*s, não uma grelha de números: use importar.",
                           static_cast<int>(formato.size()), formato.data())
                : Formatar("É uma imagem %.*s, que o Ombrix não lê.",
                           static_cast<int>(formato.size()), formato.data()));
    // Held in a local because the lines and words below are views into it.
    const std::string texto = TextoUtf8(ABytes);
    std::vector<std::vector<std::int32_t>> linhas;
    std::size_t tamanho = 0;
    std::size_t numeroLinha = 0;
    for (const std::string_view linha : Linhas(texto)) {
        // Counted before blank and comment lines are skipped, so a message gives the line's place
        // in the text.
        ++numeroLinha;
        const std::size_t inicio = linha.find_first_not_of(" \t");
        if (inicio == std::string_view::npos || linha[inicio] == '#')
            continue;
        const std::vector<std::string_view> numeros = Numeros(linha, numeroLinha);
        // The first row of numbers fixes the size N; later rows must match it, and the values of
        // every row are checked against it.
        if (linhas.empty()) {
            tamanho = numeros.size();
            if (tamanho > static_cast<std::size_t>(TamanhoMaximo))
                Falhar(numeroLinha, "tem " + TantosNumeros(tamanho) + ". " + AteQuinze);
        } else if (numeros.size() != tamanho) {
            Falhar(numeroLinha, "tem " + TantosNumeros(numeros.size()) +
                                    " e a primeira linha tem " + std::to_string(tamanho) + ".");
        }
        // Tested before the row is added: in a 3 × 3 grid the fourth row finds three already
        // stored and is refused. Too few rows can only be known after the loop.
        if (linhas.size() == tamanho)
            Falhar(numeroLinha, "a grelha já tem " + TantasLinhas(tamanho) + " de " +
                                    TantosNumeros(tamanho) + " e tem de ser quadrada.");
        std::vector<std::int32_t> valores;
        for (const std::string_view numero : numeros)
            valores.push_back(Valor(numero, tamanho, numeroLinha));
        linhas.push_back(std::move(valores));
    }
    if (linhas.empty())
        throw EOmbrixGrelha("A grelha está vazia: não tem nenhuma linha de números.");
    if (linhas.size() < tamanho)
        throw EOmbrixGrelha("A grelha tem " + TantasLinhas(linhas.size()) + " de " +
                            TantosNumeros(tamanho) + " e tem de ser quadrada.");

    const auto n = static_cast<std::int32_t>(tamanho);
    auto board = std::make_unique<TOmbrixBoard>(n);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            board->SetValue(r, c, linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    board->LimparJogada();
    return board;
}

// The order matters. Two solutions found settle the question even if the search then gave up, but
// none or one found proves nothing after giving up, so that case comes before the test for zero.
std::string MotivoSemJogo(std::int32_t ASolucoes, bool ADesistiu) {
    if (ASolucoes > 1)
        return "Este puzzle tem mais de uma solução.";
    if (ADesistiu)
        return "A procura desistiu antes de saber quantas soluções tem este puzzle.";
    if (ASolucoes == 0)
        return "Este puzzle não tem solução.";
    return {};
}

std::string TOmbrixImportacao::Motivo() const {
    return Unica() ? std::string() : MotivoSemJogo(Solucoes, Desistiu);
}

TOmbrixImportacao Importar(const TOmbrixBoard& ANumeros, std::int64_t ALimiteNos) {
    TOmbrixImportacao importacao;
    auto nua = ANumeros.Clone();
    nua->LimparParaMotor();
    TOmbrixMotorProcura procura;
    procura.SetLimiteNos(ALimiteNos);
    // A limit of 2 is enough to tell a unique solution from several without counting the rest.
    importacao.Solucoes = procura.ContarSolucoes(*nua, 2);
    importacao.Desistiu = procura.Desistiu();
    importacao.Estatisticas = procura.Estatisticas();
    if (importacao.Solucoes != 1 || importacao.Desistiu)
        return importacao;

    // The game starts from a fresh clone of the given numbers, not from the one prepared for the
    // search. Its solution is filled in before Medir runs, and Board is set last, which is what
    // makes Unica true.
    auto board = ANumeros.Clone();
    const std::int32_t n = board->Size();
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            board->SetSolution(r, c, procura.SolucaoEncontrada(r, c));
    board->LimparJogada();
    TOmbrixGerador gerador;
    importacao.Medidas = gerador.Medir(*board);
    importacao.Dificuldade = TOmbrixGerador::Classificar(importacao.Medidas, n);
    importacao.Board = std::move(board);
    return importacao;
}

std::vector<std::int32_t> CelulasEmDisputa(const TOmbrixBoard& ANumeros,
                                           const std::function<bool()>& ACancelar,
                                           std::int64_t ALimiteNos) {
    auto nua = ANumeros.Clone();
    nua->LimparParaMotor();
    TOmbrixMotorProcura procura;
    procura.SetLimiteNos(ALimiteNos);
    if (procura.ContarSolucoes(*nua, 1) != 1)
        return {};
    const std::int32_t n = nua->Size();
    // Copied out because the searches below reuse procura, and SolucaoEncontrada then answers for
    // the newer solution.
    std::vector<TCellState> primeira;
    for (std::int32_t i = 0; i < n * n; ++i)
        primeira.push_back(procura.SolucaoEncontrada(i / n, i % n));
    for (std::int32_t i = 0; i < n * n; ++i) {
        // The test for an empty function comes first, since calling one raises
        // std::bad_function_call.
        if (ACancelar && ACancelar())
            return {};
        // Its decided cells are fixed: the search answers whether a solution has this cell
        // the other way.
        auto outra = nua->Clone();
        // With cell i held to the opposite colour, any solution found differs from the first at
        // least there, so the list returned is not empty. On a 15 × 15 board this can take up to
        // 225 further searches.
        outra->SetStateAt(i, primeira[i] == csBlack ? csWhite : csBlack);
        if (procura.ContarSolucoes(*outra, 1) != 1)
            continue;
        std::vector<std::int32_t> diferentes;
        for (std::int32_t k = 0; k < n * n; ++k)
            if (procura.SolucaoEncontrada(k / n, k % n) != primeira[k])
                diferentes.push_back(k);
        return diferentes;
    }
    return {};
}

} // namespace ombrix
