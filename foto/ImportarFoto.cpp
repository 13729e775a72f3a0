/*
 * Turns picture bytes into a reading and, when every number lies in range, a count of its
 * solutions. Sure numbers without a unique solution count against the reading: the weakest cells
 * are then marked unsure, which is what keeps Jogo() false and gives Motivo() cells to name. The
 * marking must follow the doubt test, which needs a reading with no unsure cell.
 */
#include "foto/ImportarFoto.h"

#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

#include <algorithm>

namespace ombrix {

namespace {

// The unsure cells named, the first few of them.
std::string NomesInseguras(const TFotoLida& AFoto) {
    constexpr std::size_t Nomeadas = 8;
    const std::vector<std::int32_t> inseguras = AFoto.Inseguras();
    std::string nomes;
    // Indices are row-major from 0: in a grid of 5, index 17 is row 3, column 2.
    for (std::size_t i = 0; i < std::min(inseguras.size(), Nomeadas); ++i)
        nomes += (i ? "; " : "") +
                 NomeCelula(inseguras[i] / AFoto.Tamanho, inseguras[i] % AFoto.Tamanho);
    if (inseguras.size() > Nomeadas)
        nomes += "; …";
    return nomes;
}

// A reading in doubt names this many of its least sure cells for the player to check.
constexpr std::size_t CelulasAConferir = 5;

// The cells read least surely, least sure first.
std::vector<std::int32_t> MenosSeguras(const TFotoLida& AFoto, std::size_t AQuantas) {
    std::vector<std::int32_t> celulas(AFoto.Celulas.size());
    for (std::size_t i = 0; i < celulas.size(); ++i)
        celulas[i] = static_cast<std::int32_t>(i);
    // Stable, so cells of equal confidence stay in row-major order.
    std::stable_sort(celulas.begin(), celulas.end(), [&](std::int32_t a, std::int32_t b) {
        return AFoto.Celulas[a].Confianca < AFoto.Celulas[b].Confianca;
    });
    // The min keeps resize from growing a short list with zeros, which would name cell 0 again.
    celulas.resize(std::min(AQuantas, celulas.size()));
    return celulas;
}

} // namespace

std::string TFotoImportada::Motivo() const {
    if (!Foto.Lida())
        return Foto.Motivo;
    // Tested before the unsure cells, since a reading in doubt has those too and would get the
    // wrong message.
    if (LeituraEmDuvida)
        return Formatar("Os números lidos na imagem %s: a leitura pode estar errada. Confira as "
                        "casas de leitura menos segura: %s.",
                        Importacao.Solucoes == 0 ? "não têm solução" : "têm mais de uma solução",
                        NomesInseguras(Foto).c_str());
    const std::size_t inseguras = Foto.Inseguras().size();
    if (inseguras > 0)
        return Formatar("A leitura da imagem não é segura em %s: %s.",
                        Contagem(static_cast<long long>(inseguras), "casa", "casas").c_str(),
                        NomesInseguras(Foto).c_str());
    return Importacao.Motivo();
}

TFotoImportada ImportarFoto(std::string_view ABytes) {
    TFotoImportada importada;
    importada.Foto = LerFoto(ABytes);
    if (!importada.Foto.Lida())
        return importada;
    // Null unless Lida(), hence the return above.
    const auto numeros = importada.Foto.Numeros();
    importada.Contada = std::all_of(
        importada.Foto.Celulas.begin(), importada.Foto.Celulas.end(),
        [&](const TCelulaLida& c) { return c.Valor >= 1 && c.Valor <= importada.Foto.Tamanho; });
    // An unread cell has Valor 0 and prevents the count; an unsure number in range does not.
    if (importada.Contada)
        importada.Importacao = Importar(*numeros);
    importada.LeituraEmDuvida = importada.Contada && importada.Foto.Inseguras().empty() &&
                                !importada.Importacao.Unica() && !importada.Importacao.Desistiu;
    if (importada.LeituraEmDuvida)
        for (const std::int32_t i : MenosSeguras(importada.Foto, CelulasAConferir))
            importada.Foto.Celulas[static_cast<std::size_t>(i)].Segura = false;
    return importada;
}

} // namespace ombrix
