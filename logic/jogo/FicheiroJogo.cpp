/*
 * Writes and reads the section with a game's marks, time, hints and file name that follows the
 * puzzle's text. TextoJogoObx appends it between an opening and a closing tag, as a grid of marks
 * and then lines of the form KEY=value. LerExtrasJogo looks for the opening tag, reads line by
 * line, and hands over what it gathered only once the closing tag is found. The two must keep the
 * same tags and keys.
 */
#include "logic/jogo/FicheiroJogo.h"

#include "logic/ficheiros/Codificacao.h"
#include "logic/ficheiros/FicheiroObx.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace ombrix {

namespace {

constexpr std::string_view Abertura = "[OMBRIX-JOGO]";
constexpr std::string_view Fecho = "[/OMBRIX-JOGO]";

bool TemMarcas(const TMarcas& AMarcas) {
    for (const bool marca : AMarcas)
        if (marca)
            return true;
    return false;
}

std::string_view SemBrancos(std::string_view ALinha) {
    // The carriage return that getline leaves at the end of a line goes here too. The cast
    // matters: where char is signed, the bytes of accented letters are negative and would pass for
    // blanks.
    while (!ALinha.empty() && static_cast<unsigned char>(ALinha.front()) <= 0x20)
        ALinha.remove_prefix(1);
    while (!ALinha.empty() && static_cast<unsigned char>(ALinha.back()) <= 0x20)
        ALinha.remove_suffix(1);
    return ALinha;
}

template <typename T> bool LerInteiro(std::string_view ATexto, T& AValor) {
    // from_chars stops at the first character that is no digit, so the end is compared as well:
    // "12" is accepted, "12x" is not, nor is an empty text.
    const auto [fim, erro] = std::from_chars(ATexto.data(), ATexto.data() + ATexto.size(), AValor);
    return erro == std::errc{} && fim == ATexto.data() + ATexto.size();
}

} // namespace

std::string TextoJogoObx(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                         const TExtrasJogo& AExtras, bool ASempre) {
    std::string texto = TextoFicheiroObx(ABoard, ADificuldade);
    if (!ASempre && !TemMarcas(AExtras.Marcas))
        return texto;
    const std::int32_t n = ABoard.Size();
    texto += Abertura;
    texto += "\r\nMARCAS\r\n";
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const auto i = static_cast<std::size_t>(r * n + c);
            if (c > 0)
                texto += ' ';
            // Marcas may be empty when ASempre forces the section out, so an index past its end is
            // written as no mark.
            texto += i < AExtras.Marcas.size() && AExtras.Marcas[i] ? 'M' : '.';
        }
        texto += "\r\n";
    }
    texto += "TEMPO=" + std::to_string(AExtras.TempoMs) + "\r\n";
    texto += "DICAS=" + std::to_string(AExtras.Dicas) + "\r\n";
    texto += std::string("SOLUCAO-VISTA=") + (AExtras.SolucaoVista ? "1" : "0") + "\r\n";
    // A name that would break the line is not kept: the game is resumed without its file.
    if (!AExtras.Ficheiro.empty() && AExtras.Ficheiro.find_first_of("\r\n") == std::string::npos)
        texto += "FICHEIRO=" + AExtras.Ficheiro + "\r\n";
    texto += Fecho;
    texto += "\r\n";
    return texto;
}

TExtrasJogo LerExtrasJogo(std::string_view AConteudo, std::int32_t ATamanho) {
    TExtrasJogo extras;
    const std::string texto = TextoUtf8(AConteudo);
    const std::size_t inicio = texto.find(Abertura);
    if (inicio == std::string::npos)
        return extras;
    std::istringstream linhas(texto.substr(inicio + Abertura.size()));
    std::string linha;
    // Values gather in lidas while extras stays untouched; each early return gives extras, so a
    // damaged line discards the whole section and not just its own value.
    TExtrasJogo lidas;
    bool fechada = false;
    while (std::getline(linhas, linha)) {
        const std::string_view l = SemBrancos(linha);
        if (l == Fecho) {
            fechada = true;
            break;
        }
        if (l == "MARCAS") {
            lidas.Marcas.assign(static_cast<std::size_t>(ATamanho * ATamanho), false);
            // These rows are taken from the same stream as the outer loop's lines, which then goes
            // on after the grid. On a board of side 8, the third piece of the second row lands at
            // 1 * 8 + 2 = 10.
            for (std::int32_t r = 0; r < ATamanho; ++r) {
                if (!std::getline(linhas, linha))
                    return extras;
                std::istringstream pecas{std::string(SemBrancos(linha))};
                std::string peca;
                for (std::int32_t c = 0; c < ATamanho; ++c) {
                    if (!(pecas >> peca) || (peca != "M" && peca != "."))
                        return extras;
                    lidas.Marcas[static_cast<std::size_t>(r * ATamanho + c)] = peca == "M";
                }
            }
        } else if (l.starts_with("TEMPO=")) {
            // A number too big for 64 bits fails to parse and drops the section; one that parses
            // but passes the bound is only lowered to it.
            if (!LerInteiro(l.substr(6), lidas.TempoMs) || lidas.TempoMs < 0)
                return extras;
            lidas.TempoMs = std::min(lidas.TempoMs, TempoMaximoJogo);
        } else if (l.starts_with("DICAS=")) {
            // Read as 64 bits so that a count such as 3000000000, too big for the field, is still
            // parsed and then capped at 1000000.
            std::int64_t dicas = 0;
            if (!LerInteiro(l.substr(6), dicas) || dicas < 0)
                return extras;
            lidas.Dicas = static_cast<std::int32_t>(std::min<std::int64_t>(dicas, DicasMaximas));
        } else if (l.starts_with("SOLUCAO-VISTA=")) {
            lidas.SolucaoVista = l.substr(14) == "1";
        } else if (l.starts_with("FICHEIRO=")) {
            // Lines that match no key fall through this chain and are ignored.
            lidas.Ficheiro = std::string(l.substr(9));
        }
    }
    // Without the closing tag the section was cut short, and nothing of it is kept.
    return fechada ? lidas : extras;
}

} // namespace ombrix
